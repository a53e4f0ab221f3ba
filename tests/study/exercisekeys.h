#pragma once
// The keys of the multiple-choice exercises as the exercise book gives them, written out by a
// script from the book's tables, never by hand: for each section, its chapter and section as the
// chapter window names them and one letter per question, in question order, the option that is
// right (A the first option, D the fourth). The number of letters is the number of questions.
// Beside the keys, one letter per question again: y where "分析" has a commentary to show for
// it, n where it has none. The book's own counts (questions per section, the keys of each
// letter, the commentaries) were checked when the table was written.

namespace exercisekeys {

struct SectionKeys {
    const char *chapter;
    const char *section;
    const char *keys;
    const char *commentaries;
};

// The Visual Basic chapters, in the chapter window's order.
inline const SectionKeys vb[] = {
    {"Visual Basic程序开发环境", "Visual Basic的特点和版本", "BDCC", "yyyy"},
    {"Visual Basic程序开发环境", "Visual Basic的启动与退出", "CD", "yy"},
    {"Visual Basic程序开发环境", "窗口", "CCDDDCB", "yyyyyyy"},
    {"对象及其操作", "对象", "BBA", "yyy"},
    {"对象及其操作", "窗体", "CBCBACCDDCA", "yyyyyyyyyyy"},
    {"对象及其操作", "控件", "DAADCBBAADBBDADCABBBDD", "yyyyyyyyyyyyyyyyyyyyyy"},
    {"简单程序设计", "语句", "DCDCC", "yyyyy"},
    {"简单程序设计", "简单VB程序", "DABD", "yyyy"},
    {"简单程序设计", "VB应用程序的结构与工作方式", "DD", "yy"},
    {"Visual Basic程序设计基础", "数据类型", "CACA", "yyyy"},
    {"Visual Basic程序设计基础", "常量和变量", "BDBDCC", "yyyyyy"},
    {"Visual Basic程序设计基础", "常用函数", "AACBBD", "yyyyyy"},
    {"Visual Basic程序设计基础", "运算符与表达式", "DDCABBC", "yyyyyyy"},
    {"数据的输入输出", "数据输入与输出", "BBADBCDBBC", "yyyyyyyyyy"},
    {"数据的输入输出", "MsgBox函数与语句", "CADBD", "yyyyy"},
    {"数据的输入输出", "字形", "AA", "yy"},
    {"数据的输入输出", "打印机输出", "CC", "yy"},
    {"常用标准控件", "文本控件和图形控件", "AAABAC", "yyyyyy"},
    {"常用标准控件", "按钮控件和选择控件", "DBCBBDCCABCBB", "yyyyyyyyyyyyy"},
    {"常用标准控件", "其它常用控件", "DDACCCBAA", "yyyyyyyyy"},
    {"Visual Basic控制结构", "选择控制结构", "ADBD", "yyyy"},
    {"Visual Basic控制结构", "多分支控制结构", "CA", "yy"},
    {"Visual Basic控制结构", "循环控制结构", "ACBABCD", "yyyyyyy"},
    {"数组", "数组的概念", "CCBDDD", "yyyyyy"},
    {"数组", "数组的基本操作", "AAAD", "yyyy"},
    {"数组", "控件数组", "DD", "yy"},
    {"过程", "Sub过程和Function过程", "CDBAD", "yyyyn"},
    {"过程", "参数", "DAB", "yyy"},
    {"过程", "局部内存分配和Shell函数", "DD", "yy"},
    {"键盘与鼠标事件过程", "键盘事件", "BABCB", "yyyyy"},
    {"键盘与鼠标事件过程", "鼠标事件", "DDDCCD", "yyyyyy"},
    {"菜单程序设计", "菜单的建立", "ACAB", "yyyy"},
    {"菜单程序设计", "菜单项的控制和增减", "AD", "yy"},
    {"菜单程序设计", "弹出式菜单", "D", "y"},
    {"对话框程序设计", "概述", "DAAB", "yyyy"},
    {"对话框程序设计", "文件对话框", "D", "y"},
    {"对话框程序设计", "其他对话框", "DCA", "yyy"},
    {"多重窗体程序设计", "多重窗体应用程序", "CDACD", "yyyyy"},
    {"多重窗体程序设计", "Visual Basic工程结构", "BDB", "yyy"},
    {"多重窗体程序设计", "闲置循环与DoEvents语句", "CC", "yy"},
    {"数据文件", "文件的概念和基本操作", "DBBACDBD", "yyyyyyyy"},
    {"数据文件", "顺序文件和随机文件", "BDCDD", "yyyyy"},
    {"数据文件", "文件系统控件", "AACBA", "yyyyy"},
};

// The public-basics chapters, in the chapter window's order.
inline const SectionKeys basics[] = {
    {"数据结构与算法", "算法", "CDCD", "yyyy"},
    {"数据结构与算法", "数据结构的基本概念", "BBB", "yyy"},
    {"数据结构与算法", "线性表及其顺序存储结构", "CD", "yy"},
    {"数据结构与算法", "栈和队列", "CCBAC", "yyyyy"},
    {"数据结构与算法", "线性链表", "DDB", "yyy"},
    {"数据结构与算法", "树与二叉树", "DCDB", "yyyy"},
    {"数据结构与算法", "查找技术", "ACA", "yyy"},
    {"数据结构与算法", "排序技术", "DB", "yy"},
    {"程序设计基础", "程序设计方法与风格", "CC", "yy"},
    {"程序设计基础", "结构化程序设计", "ABD", "yyy"},
    {"程序设计基础", "面向对象的程序设计", "DAA", "yyy"},
    {"软件工程基础", "软件工程基本概念", "DDCCDC", "yyyyyy"},
    {"软件工程基础", "结构化分析方法", "ABDBD", "yyyyy"},
    {"软件工程基础", "结构化设计方法", "BCA", "yyy"},
    {"软件工程基础", "软件测试", "DACAADA", "yyyyyyy"},
    {"软件工程基础", "程序调试", "B", "y"},
    {"数据库设计基础", "数据库系统的基本概念", "AAABD", "yyyyy"},
    {"数据库设计基础", "数据模型", "BADDACC", "yyyyynn"},
    {"数据库设计基础", "关系代数", "CBCBA", "yyyyy"},
    {"数据库设计基础", "数据库设计与管理", "ABCD", "yyyy"},
};

} // namespace exercisekeys
