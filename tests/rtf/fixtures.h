// SPDX-License-Identifier: MIT
#pragma once

// Small documents written by hand in the manner of common producers.
namespace olvar::rtf::fixtures {

// WordPad: font table with charsets, \viewkind4, \uc1, \'hh for 8-bit characters, \lang.
inline constexpr const char* kWordPad =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 "
    "Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang9 Caf\\'e9 \\b cr\\'e8me\\b0  "
    "br\\'fbl\\'e9e\\par\r\n"
    "\\i Second\\i0\\tab line \\u8364?\\par\r\n"
    "}\r\n";

// Word: \rsid tables, a style sheet, \info, latent styles, \pard\plain runs, \ltrch, \'hh with a
// \u fallback, a field with its result, a header.
inline constexpr const char* kWord =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0\\stshfdbch31505"
    "\\deflang1033\\deflangfe1033\\themelang1033{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0"
    "\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}{\\f37\\fbidi \\fswiss\\fcharset0"
    "\\fprq2{\\*\\panose 020f0502020204030204}Calibri;}{\\f38\\fbidi \\fswiss\\fcharset204\\fprq2 "
    "Calibri Cyr;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
    "{\\*\\defchp \\f31506\\fs22 }{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\wrapdefault\\aspalpha"
    "\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af31507\\afs22\\alang1025 "
    "\\ltrch\\fcs0 \\f31506\\fs22\\lang1033\\langfe1033\\cgrid\\langnp1033\\langfenp1033 "
    "\\snext0 \\sqformat \\spriority0 Normal;}{\\*\\cs10 \\additive \\ssemihidden Default "
    "Paragraph Font;}}{\\*\\rsidtbl \\rsid1189213\\rsid9516391}{\\*\\generator Microsoft Word "
    "16.0;}{\\info{\\author Referee}{\\operator Referee}{\\creatim\\yr2024\\mo5\\dy1\\hr10"
    "\\min2}{\\version2}}{\\*\\xmlnstbl {\\xmlns1 http://schemas.microsoft.com/office/word/2003/"
    "wordml}}\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\\gutter0"
    "\\ltrsect \\widowctrl\\ftnbj\\aenddoc\\sectd \\ltrsect\\linex0\\headery708\\footery708"
    "\\sectdefaultcl\\sftnbj {\\header \\ltrpar \\pard\\plain Page header\\par }"
    "{\\*\\latentstyles\\lsdstimax376\\lsdlockeddef0{\\lsdlockedexcept \\lsdqformat1 Normal;}}"
    "\\pard\\plain \\ltrpar\\qc \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault"
    "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0\\pararsid9516391 \\rtlch\\fcs1 "
    "\\af31507\\afs22\\alang1025 \\ltrch\\fcs0 \\f37\\fs22\\lang1033\\langfe1033\\cgrid"
    "\\langnp1033\\langfenp1033 {\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\b\\insrsid9516391 "
    "Title}{\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid9516391 \\par }\\pard \\ltrpar\\ql "
    "\\li0\\ri0\\sa160 {\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\cf2\\insrsid9516391 Na\\'efve "
    "\\u8220\\'93quoted\\u8221\\'94 }{\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\f38\\insrsid1189213 "
    "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}{\\field{\\*\\fldinst {\\insrsid1189213  HYPERLINK "
    "\"http://example.invalid/\" }}{\\fldrslt {\\ul\\cf2\\insrsid1189213  link}}}"
    "{\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid9516391 \\par }"
    "{\\*\\themedata 504b030414000600080000002100e9de0fbfff0000001c020000130000005b436f6e74656e74}"
    "{\\*\\datastore 0105000002000000180000004d73786d6c322e534158584d4c5265616465722e362e30}}";

// LibreOffice: \uc1 and \uN with ? fallbacks (including a surrogate pair), \*\generator, \pgdsctbl,
// a font table with \fprq and a style sheet.
inline constexpr const char* kLibreOffice =
    "{\\rtf1\\ansi\\deff3\\adeflang1025\r\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f1\\froman\\fprq2\\fcharset2 "
    "Symbol;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}{\\f3\\froman\\fprq2\\fcharset0 Liberation "
    "Serif{\\*\\falt Times New Roman};}{\\f4\\fswiss\\fprq2\\fcharset0 Liberation Sans{\\*\\falt "
    "Arial};}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\stylesheet{\\s0\\snext0\\hich\\af6\\dbch\\af5\\langfe2052\\dbch\\af6\\afs24\\alang1081"
    "\\loch\\f3\\fs24\\lang1033 Normal;}\r\n"
    "{\\s15\\sbasedon0\\snext16\\sb240\\sa120\\keepn\\f4\\fs28 Heading;}\r\n"
    "}{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
    "{\\info{\\creatim\\yr2024\\mo5\\dy1\\hr9\\min30}{\\revtim\\yr2024\\mo5\\dy1\\hr9\\min31}"
    "{\\printim\\yr0\\mo0\\dy0\\hr0\\min0}}{\\*\\userprops}\\deftab709\r\n"
    "\\hyphauto1\\viewscale100\r\n"
    "{\\*\\pgdsctbl\r\n"
    "{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134\\margtsxn1134"
    "\\margbsxn1134\\pgdscnxt0 Default Page Style;}}\r\n"
    "\\formshade{\\*\\pgdscno0}\\paperh16838\\paperw11906\\margl1134\\margr1134\\margt1134"
    "\\margb1134\\sectd\\sbknone\\pgndec\\sftnnar\\saftnnrlc\\sectunlocked1\\pgwsxn11906"
    "\\pghsxn16838\\marglsxn1134\\margrsxn1134\\margtsxn1134\\margbsxn1134\\ftnbj\\ftnstart1"
    "\\ftnrstcont\\ftnnar\\aenddoc\\aftnrstcont\\aftnstart1\\aftnnrlc\\htmautsp\r\n"
    "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s0\\hich\\af6\\loch\\f3\\fs24\\lang1033{"
    "\\loch\\b Caf\\u233\\'3f}{\\loch  and }{\\cf2\\loch \\u1044\\'3f\\u1072\\'3f}"
    "{\\loch  }{\\loch \\u-10179\\'3f\\u-8704\\'3f}\r\n"
    "\\par \\pard\\plain \\s0\\qr\\hich\\af6\\loch\\f3\\fs24\\lang1033{\\loch Right "
    "\\f1 a}\r\n"
    "\\par }";

}  // namespace olvar::rtf::fixtures
