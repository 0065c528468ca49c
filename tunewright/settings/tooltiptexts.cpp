#include "tunewright/settings/tooltiptexts.h"

const ToolTipTexts& ToolTipTexts::English() {
    static const ToolTipTexts texts{
        {"Open Mp3 or Play List file", "Save Play List file", "Add more Mp3 file",
         "Open Option Menu", "Treeview Change", "Icon view Change"},
        {"Play Mp3", "Mp3 info", "Update Mp3 Tag", "Gener List", "Move Item Up", "Move Item Down",
         "Clear All Items"},
        "File Name"};
    return texts;
}

const ToolTipTexts& ToolTipTexts::Chinese() {
    static const ToolTipTexts texts{
        {"開啟Mp3或Play List檔案", "儲存Play List檔案", "加入Mp3檔案", "功能選項", "主題切換",
         "圖示切換"},
        {"播放Mp3", "Mp3資訊", "更新Mp3 Tag", "產生隨機List", "往上移動", "往下移動", "全部移除"},
        "檔案名稱"};
    return texts;
}
