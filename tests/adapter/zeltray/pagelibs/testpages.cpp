// A page library of the tests: its pages are labels titled "<variant> <n>"; each page, when
// destroyed, appends its title to the file named by $ZEL_PAGE_LOG.
#include <QFile>
#include <QLabel>

#include "adapter/zeltray/proppagerequest.h"

namespace {

class LoggedPage : public QLabel {
public:
    explicit LoggedPage(int n) : QLabel(QStringLiteral(VARIANT " %1").arg(n)) {
        setWindowTitle(text());
    }
    ~LoggedPage() override {
        QFile log(qEnvironmentVariable("ZEL_PAGE_LOG"));
        if (log.open(QIODevice::Append)) {
            log.write(text().toUtf8() + "\n");
        }
    }
};

// Offers the pages; those refused stay ours and go at once.
int Offer(int count, LPFNADDPROPSHEETPAGE addPage, intptr_t lParam) {
    int taken = 0;
    for (int n = 1; n <= count; ++n) {
        auto* page = new LoggedPage(n);
        if (addPage(static_cast<QObject*>(page), lParam)) {
            ++taken;
        } else {
            delete page;
        }
    }
    return taken;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const char ZelTestVariant[] = VARIANT;

#ifndef VARIANT_noexport
extern "C" __attribute__((visibility("default"))) int EnumPropPages(SP_PROPSHEETPAGE_REQUEST*,
                                                                    LPFNADDPROPSHEETPAGE addPage,
                                                                    intptr_t lParam) {
#if defined(VARIANT_falseaftertwo)
    Offer(2, addPage, lParam);
    return 0;
#elif defined(VARIANT_many)
    Offer(25, addPage, lParam);
    return 1;
#elif defined(VARIANT_emptyhandle)
    addPage(nullptr, lParam);
    Offer(1, addPage, lParam);
    return 1;
#elif defined(VARIANT_trueempty)
    (void)addPage;
    (void)lParam;
    return 1;
#else
    Offer(1, addPage, lParam);
    return 1;
#endif
}
#endif
