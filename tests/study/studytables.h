#pragma once
// What chapter study offers, as the exercise book gives it, written out by a script from the
// book's tables, never by hand: the chapters with their sections, the kinds of exercise each
// section offers, the sets the operation and application windows list, the names of the sets,
// the number of fill-in questions of each section, and the window of each kind with the labels
// of its header.

namespace studytables {

struct Chapter {
    const char *caption;
    bool basics;             // a public-basics chapter; else a Visual Basic one
    const char *sections[8]; // in list order; null after the last
};
// In the order of the chapter window's options, Optton(0) first.
inline const Chapter chapters[] = {
    {"Visual Basic程序开发环境", false, {"Visual Basic的特点和版本", "Visual Basic的启动与退出", "窗口"}},
    {"对象及其操作", false, {"对象", "窗体", "控件"}},
    {"简单程序设计", false, {"语句", "简单VB程序", "VB应用程序的结构与工作方式"}},
    {"Visual Basic程序设计基础", false, {"数据类型", "常量和变量", "常用函数", "运算符与表达式"}},
    {"数据的输入输出", false, {"数据输入与输出", "MsgBox函数与语句", "字形", "打印机输出"}},
    {"常用标准控件", false, {"文本控件和图形控件", "按钮控件和选择控件", "其它常用控件"}},
    {"Visual Basic控制结构", false, {"选择控制结构", "多分支控制结构", "循环控制结构"}},
    {"数组", false, {"数组的概念", "数组的基本操作", "控件数组"}},
    {"过程", false, {"Sub过程和Function过程", "参数", "局部内存分配和Shell函数"}},
    {"键盘与鼠标事件过程", false, {"键盘事件", "鼠标事件"}},
    {"菜单程序设计", false, {"菜单的建立", "菜单项的控制和增减", "弹出式菜单"}},
    {"对话框程序设计", false, {"概述", "文件对话框", "其他对话框"}},
    {"多重窗体程序设计", false, {"多重窗体应用程序", "Visual Basic工程结构", "闲置循环与DoEvents语句"}},
    {"数据文件", false, {"文件的概念和基本操作", "顺序文件和随机文件", "文件系统控件"}},
    {"数据结构与算法",
     true,
     {"算法", "数据结构的基本概念", "线性表及其顺序存储结构", "栈和队列", "线性链表", "树与二叉树", "查找技术",
      "排序技术"}},
    {"程序设计基础", true, {"程序设计方法与风格", "结构化程序设计", "面向对象的程序设计"}},
    {"软件工程基础", true, {"软件工程基本概念", "结构化分析方法", "结构化设计方法", "软件测试", "程序调试"}},
    {"数据库设计基础", true, {"数据库系统的基本概念", "数据模型", "关系代数", "数据库设计与管理"}},
};

// The names of a section's sets in the set lists, the first set first.
inline const char *const setNames[] = {"第一套", "第二套", "第三套", "第四套"};

struct SectionSets {
    const char *chapter;
    const char *section;
    const char *sets[4]; // as the set list names them, in order; null after the last
};
// The sets the operation window lists, section by section.
inline const SectionSets operationSets[] = {
    {"Visual Basic程序开发环境", "Visual Basic的启动与退出", {"第一套"}},
    {"对象及其操作", "窗体", {"第一套"}},
    {"对象及其操作", "控件", {"第一套"}},
    {"Visual Basic程序设计基础", "常用函数", {"第一套", "第二套"}},
    {"Visual Basic程序设计基础", "运算符与表达式", {"第一套"}},
};
// The sets the application window lists, section by section.
inline const SectionSets applicationSets[] = {
    {"简单程序设计", "简单VB程序", {"第一套"}},
    {"数据的输入输出", "数据输入与输出", {"第一套"}},
    {"常用标准控件", "文本控件和图形控件", {"第一套"}},
    {"常用标准控件", "按钮控件和选择控件", {"第一套", "第二套", "第三套", "第四套"}},
    {"常用标准控件", "其它常用控件", {"第一套"}},
    {"Visual Basic控制结构", "选择控制结构", {"第一套"}},
    {"Visual Basic控制结构", "多分支控制结构", {"第一套"}},
    {"Visual Basic控制结构", "循环控制结构", {"第一套", "第二套", "第三套"}},
    {"数组", "数组的概念", {"第一套"}},
    {"数组", "数组的基本操作", {"第一套"}},
    {"数组", "控件数组", {"第一套"}},
    {"过程", "Sub过程和Function过程", {"第一套", "第二套"}},
    {"过程", "参数", {"第一套"}},
    {"键盘与鼠标事件过程", "键盘事件", {"第一套"}},
    {"键盘与鼠标事件过程", "鼠标事件", {"第一套"}},
    {"菜单程序设计", "菜单的建立", {"第一套"}},
    {"菜单程序设计", "菜单项的控制和增减", {"第一套"}},
    {"菜单程序设计", "弹出式菜单", {"第一套"}},
    {"对话框程序设计", "概述", {"第一套"}},
    {"对话框程序设计", "文件对话框", {"第一套"}},
    {"对话框程序设计", "其他对话框", {"第一套"}},
    {"多重窗体程序设计", "多重窗体应用程序", {"第一套"}},
    {"多重窗体程序设计", "Visual Basic工程结构", {"第一套"}},
    {"多重窗体程序设计", "闲置循环与DoEvents语句", {"第一套"}},
    {"数据文件", "文件的概念和基本操作", {"第一套"}},
    {"数据文件", "顺序文件和随机文件", {"第一套"}},
    {"数据文件", "文件系统控件", {"第一套"}},
};

struct SectionTypes {
    const char *chapter;
    const char *section;
    const char *types[3]; // the type list's items, in order; null after the last
};
// The kinds of exercise each Visual Basic section offers; a public-basics section offers
// "选择题" and "填空题".
inline const SectionTypes sectionTypes[] = {
    {"Visual Basic程序开发环境", "Visual Basic的特点和版本", {"选择题", "填空题"}},
    {"Visual Basic程序开发环境", "Visual Basic的启动与退出", {"选择题", "填空题", "操作题"}},
    {"Visual Basic程序开发环境", "窗口", {"选择题", "填空题"}},
    {"对象及其操作", "对象", {"选择题", "填空题"}},
    {"对象及其操作", "窗体", {"选择题", "填空题", "操作题"}},
    {"对象及其操作", "控件", {"选择题", "填空题", "操作题"}},
    {"简单程序设计", "语句", {"选择题", "填空题"}},
    {"简单程序设计", "简单VB程序", {"选择题", "填空题", "应用题"}},
    {"简单程序设计", "VB应用程序的结构与工作方式", {"选择题", "填空题"}},
    {"Visual Basic程序设计基础", "数据类型", {"选择题", "填空题"}},
    {"Visual Basic程序设计基础", "常量和变量", {"选择题", "填空题"}},
    {"Visual Basic程序设计基础", "常用函数", {"选择题", "填空题", "操作题"}},
    {"Visual Basic程序设计基础", "运算符与表达式", {"选择题", "填空题", "操作题"}},
    {"数据的输入输出", "数据输入与输出", {"选择题", "填空题", "应用题"}},
    {"数据的输入输出", "MsgBox函数与语句", {"选择题", "填空题"}},
    {"数据的输入输出", "字形", {"选择题", "填空题"}},
    {"数据的输入输出", "打印机输出", {"选择题", "填空题"}},
    {"常用标准控件", "文本控件和图形控件", {"选择题", "填空题", "应用题"}},
    {"常用标准控件", "按钮控件和选择控件", {"选择题", "填空题", "应用题"}},
    {"常用标准控件", "其它常用控件", {"选择题", "填空题", "应用题"}},
    {"Visual Basic控制结构", "选择控制结构", {"选择题", "填空题", "应用题"}},
    {"Visual Basic控制结构", "多分支控制结构", {"选择题", "填空题", "应用题"}},
    {"Visual Basic控制结构", "循环控制结构", {"选择题", "填空题", "应用题"}},
    {"数组", "数组的概念", {"选择题", "填空题", "应用题"}},
    {"数组", "数组的基本操作", {"选择题", "填空题", "应用题"}},
    {"数组", "控件数组", {"选择题", "填空题", "应用题"}},
    {"过程", "Sub过程和Function过程", {"选择题", "填空题", "应用题"}},
    {"过程", "参数", {"选择题", "填空题", "应用题"}},
    {"过程", "局部内存分配和Shell函数", {"选择题", "填空题"}},
    {"键盘与鼠标事件过程", "键盘事件", {"选择题", "填空题", "应用题"}},
    {"键盘与鼠标事件过程", "鼠标事件", {"选择题", "填空题", "应用题"}},
    {"菜单程序设计", "菜单的建立", {"选择题", "填空题", "应用题"}},
    {"菜单程序设计", "菜单项的控制和增减", {"选择题", "填空题", "应用题"}},
    {"菜单程序设计", "弹出式菜单", {"选择题", "填空题", "应用题"}},
    {"对话框程序设计", "概述", {"选择题", "填空题", "应用题"}},
    {"对话框程序设计", "文件对话框", {"选择题", "填空题", "应用题"}},
    {"对话框程序设计", "其他对话框", {"选择题", "填空题", "应用题"}},
    {"多重窗体程序设计", "多重窗体应用程序", {"选择题", "填空题", "应用题"}},
    {"多重窗体程序设计", "Visual Basic工程结构", {"选择题", "填空题", "应用题"}},
    {"多重窗体程序设计", "闲置循环与DoEvents语句", {"选择题", "填空题", "应用题"}},
    {"数据文件", "文件的概念和基本操作", {"选择题", "填空题", "应用题"}},
    {"数据文件", "顺序文件和随机文件", {"选择题", "填空题", "应用题"}},
    {"数据文件", "文件系统控件", {"选择题", "填空题", "应用题"}},
};

struct SectionCount {
    const char *chapter;
    const char *section;
    int count;
};
// The fill-in questions of each section.
inline const SectionCount fillIns[] = {
    {"Visual Basic程序开发环境", "Visual Basic的特点和版本", 2},
    {"Visual Basic程序开发环境", "Visual Basic的启动与退出", 2},
    {"Visual Basic程序开发环境", "窗口", 6},
    {"对象及其操作", "对象", 3},
    {"对象及其操作", "窗体", 2},
    {"对象及其操作", "控件", 2},
    {"简单程序设计", "语句", 2},
    {"简单程序设计", "简单VB程序", 4},
    {"简单程序设计", "VB应用程序的结构与工作方式", 2},
    {"Visual Basic程序设计基础", "数据类型", 3},
    {"Visual Basic程序设计基础", "常量和变量", 3},
    {"Visual Basic程序设计基础", "常用函数", 5},
    {"Visual Basic程序设计基础", "运算符与表达式", 4},
    {"数据的输入输出", "数据输入与输出", 3},
    {"数据的输入输出", "MsgBox函数与语句", 2},
    {"数据的输入输出", "字形", 2},
    {"数据的输入输出", "打印机输出", 2},
    {"常用标准控件", "文本控件和图形控件", 5},
    {"常用标准控件", "按钮控件和选择控件", 3},
    {"常用标准控件", "其它常用控件", 4},
    {"Visual Basic控制结构", "选择控制结构", 2},
    {"Visual Basic控制结构", "多分支控制结构", 2},
    {"Visual Basic控制结构", "循环控制结构", 2},
    {"数组", "数组的概念", 2},
    {"数组", "数组的基本操作", 2},
    {"数组", "控件数组", 3},
    {"过程", "Sub过程和Function过程", 2},
    {"过程", "参数", 3},
    {"过程", "局部内存分配和Shell函数", 2},
    {"键盘与鼠标事件过程", "键盘事件", 3},
    {"键盘与鼠标事件过程", "鼠标事件", 3},
    {"菜单程序设计", "菜单的建立", 3},
    {"菜单程序设计", "菜单项的控制和增减", 2},
    {"菜单程序设计", "弹出式菜单", 1},
    {"对话框程序设计", "概述", 2},
    {"对话框程序设计", "文件对话框", 2},
    {"对话框程序设计", "其他对话框", 2},
    {"多重窗体程序设计", "多重窗体应用程序", 2},
    {"多重窗体程序设计", "Visual Basic工程结构", 2},
    {"多重窗体程序设计", "闲置循环与DoEvents语句", 1},
    {"数据文件", "文件的概念和基本操作", 2},
    {"数据文件", "顺序文件和随机文件", 2},
    {"数据文件", "文件系统控件", 2},
    {"数据结构与算法", "算法", 2},
    {"数据结构与算法", "数据结构的基本概念", 2},
    {"数据结构与算法", "线性表及其顺序存储结构", 2},
    {"数据结构与算法", "栈和队列", 5},
    {"数据结构与算法", "线性链表", 2},
    {"数据结构与算法", "树与二叉树", 5},
    {"数据结构与算法", "查找技术", 2},
    {"数据结构与算法", "排序技术", 3},
    {"程序设计基础", "程序设计方法与风格", 3},
    {"程序设计基础", "结构化程序设计", 2},
    {"程序设计基础", "面向对象的程序设计", 7},
    {"软件工程基础", "软件工程基本概念", 5},
    {"软件工程基础", "结构化分析方法", 4},
    {"软件工程基础", "结构化设计方法", 3},
    {"软件工程基础", "软件测试", 3},
    {"软件工程基础", "程序调试", 3},
    {"数据库设计基础", "数据库系统的基本概念", 3},
    {"数据库设计基础", "数据模型", 6},
    {"数据库设计基础", "关系代数", 3},
    {"数据库设计基础", "数据库设计与管理", 2},
};

struct Kind {
    const char *kind;         // as the type list names it
    const char *windows[2];   // its window; for the choices, the Visual Basic one, then the public-basics one
    const char *chapterLabel; // the header's chapter label in that window
    const char *sectionLabel; // and its section label
};
inline const Kind kinds[] = {
    {"选择题", {"Form6", "Form47"}, "Label3", "Label4"},
    {"填空题", {"Form5"}, "Label6", "Label3"},
    {"操作题", {"Form7"}, "Label5", "Label4"},
    {"应用题", {"Form8"}, "Label3", "Label4"},
};

} // namespace studytables
