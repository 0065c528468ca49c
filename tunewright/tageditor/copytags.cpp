#include "tunewright/tageditor/copytags.h"

namespace {

using Column = TagEditorColumns::Column;

void copyTexts(TagEditorColumns& columns, Column from, Column to) {
    for (const auto* boxes :
         {&columns.Text1, &columns.Text2, &columns.Text3, &columns.Text4, &columns.Text6}) {
        boxes->at(to)->setText(boxes->at(from)->text());
    }
    columns.Text5.at(to)->setPlainText(columns.Text5.at(from)->toPlainText());
}

}  // namespace

void CopyTagV1ToV2(TagEditorColumns& columns) {
    copyTexts(columns, Column::V1, Column::V2);
    columns.Text7->setText(columns.Combo1->currentText());
}

void CopyTagV2ToV1(TagEditorColumns& columns) {
    copyTexts(columns, Column::V2, Column::V1);
    columns.chooseGenre(columns.Text7->text());
}
