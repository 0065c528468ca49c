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
        if (!log.fileName().isEmpty() && log.open(QIODevice::Append)) {
            log.write(text().toUtf8() + "\n");
        }
    }
};

// Offers the pages; those refused stay ours and go at once.
[[maybe_unused]] void Offer(int count, LPFNADDPROPSHEETPAGE addPage, intptr_t lParam) {
    for (int n = 1; n <= count; ++n) {
        auto* page = new LoggedPage(n);
        if (!addPage(static_cast<QObject*>(page), lParam)) {
            delete page;
        }
    }
}

#if defined(VARIANT_falseaftertwo)
constexpr int kPages = 2;
constexpr int kResult = 0;
#elif defined(VARIANT_many)
constexpr int kPages = 25;
constexpr int kResult = 1;
#elif defined(VARIANT_trueempty)
constexpr int kPages = 0;
constexpr int kResult = 1;
#else
constexpr int kPages = 1;
constexpr int kResult = 1;
#endif

}  // namespace

extern "C" __attribute__((visibility("default"))) const char ZelTestVariant[] = VARIANT;

#ifndef VARIANT_noexport
extern "C" __attribute__((visibility("default"))) int EnumPropPages(SP_PROPSHEETPAGE_REQUEST*,
                                                                    LPFNADDPROPSHEETPAGE addPage,
                                                                    intptr_t lParam) {
#ifdef VARIANT_emptyhandle
    addPage(nullptr, lParam);
#endif
    Offer(kPages, addPage, lParam);
    return kResult;
}
#endif
