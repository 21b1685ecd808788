#!/usr/bin/env python3
"""Writes the Arabic translations below into translations/myrtavo_ar.ts (after lupdate has
listed the source texts there). Texts with the same source text share a translation unless
their context gives another."""
import sys
import xml.etree.ElementTree as ET

COMMON = {
    "About Me": "حول البرنامج",
    "V %1": "الإصدار %1",
    "Crated by : Orlenvik": "إعداد: أورلنفيك",
    "This tool allows you to get the latest information about the gold price for the most used units.":
        "تعطيك هذه الأداة آخر المعلومات عن سعر الذهب بأكثر الوحدات استعمالًا.",
    "You can use this application for calculating the amount of zakat of the gold that you have and convert the results into USD or Dinar ...":
        "يمكنك بهذا البرنامج حساب مقدار الزكاة على ما تملكه من الذهب وتحويل النتائج إلى الدولار أو الدينار ...",
    "OK": "موافق",
    "Buy Gold": "شراء الذهب",
    "Sell Gold": "بيع الذهب",
    "Grade 24": "عيار 24",
    "Grade 21": "عيار 21",
    "Grade 18": "عيار 18",
    "Grade 9": "عيار 9",
    "Amount of Money": "المبلغ",
    "Currency type": "نوع العملة",
    "USDollar": "الدولار",
    "Dinar": "الدينار",
    "Options": "وحدة النتيجة",
    "Result in Msqal": "النتيجة بالمثقال",
    "Result in Gram": "النتيجة بالغرام",
    "Calculate": "احسب",
    "Grade Converter": "تحويل العيار",
    "Amount:": "المقدار:",
    "Grade:": "العيار:",
    "Convert": "تحويل",
    "Lira Converter Utility": "تحويل الليرة",
    "Amount of lira": "عدد الليرات",
    "Amount in Msqal Grade (22)": "المقدار بمثاقيل عيار 22",
    "Amount in Gram": "المقدار بالغرام",
    "Grade (21)": "عيار 21",
    "Grade (18)": "عيار 18",
    "Grade (24)": "عيار 24",
    "Price in dollar": "السعر بالدولار",
    "Price in Dinar": "السعر بالدينار",
    "Amount of Gold (Msqal)": "مقدار الذهب (مثقال)",
    "Calculate the zakah of the amount": "احسب زكاة هذا المقدار",
    "Amount you should pay": "المقدار الواجب إخراجه",
    "Lira --> Msqal": "ليرة ← مثقال",
    "Gold Price for 1 Msqal": "سعر مثقال الذهب",
    "Grade 24 Price:": "سعر عيار 24:",
    "Grade 21 Price:": "سعر عيار 21:",
    "Grade 18 Price:": "سعر عيار 18:",
    "Lira Price": "سعر الليرة الذهبية",
    "1 Lira Price :": "سعر الليرة:",
    "Price in Dinar :": "بالدينار:",
    "Weight of Lira :": "وزن الليرة:",
    "Zakah Amount": "مقدار الزكاة",
    "Amount in USD": "المقدار بالدولار",
    "Amount in IQD": "المقدار بالدينار",
    "Amount in gram": "المقدار بالغرام",
    "Important:": "مهم:",
    "The Gold price which is given from the live gold price is absolute price some time you should use your local price and use that price.":
        "سعر الذهب المباشر سعر عالمي مجرد، وقد تحتاج أحيانًا إلى استعمال سعر سوقك المحلي بدلًا منه.",
    "Refresh": "تحديث",
    "Gold Price Today": "سعر الذهب اليوم",
    "&Actions": "عمليا&ت",
    "&Help": "مساعد&ة",
    "&Settings": "&الإعدادات",
    "Get Today's Gold Price": "سعر الذهب اليوم",
    "Lira Converter": "تحويل الليرة",
    "Exit": "خروج",
    "About Us": "حول البرنامج",
    "'%1' is not a valid floating point value": "«%1» رقم غير صالح",
    "Invalid data type for '%1'": "نوع البيانات المحفوظة في «%1» غير صالح",
    "Failed to get data for '%1'": "تعذرت قراءة «%1» من الإعدادات",
    "Failed to set data for '%1'": "تعذر حفظ «%1» في الإعدادات",
    "'%1' is not a valid amount: it must not be negative": "«%1» ليس مقدارًا صالحًا: يجب ألا يكون سالبًا",
    "Failed to set data for '%1': %2": "تعذر حفظ «%1» في الإعدادات: %2",
    "Nothing was saved.": "لم يُحفظ شيء.",
    "The settings were saved, but the prices could not be added to the price history.":
        "حُفظت الإعدادات، لكن تعذّرت إضافة الأسعار إلى سجل الأسعار.",
    "The lira weight is not a valid number: '%1'": "وزن الليرة ليس رقمًا صالحًا: «%1»",
    "The lira weight must not be negative: '%1'": "يجب ألا يكون وزن الليرة سالبًا: «%1»",
    "The gold price is not a valid number: '%1'": "سعر غرام الذهب ليس رقمًا صالحًا: «%1»",
    "The gold price must not be negative: '%1'": "يجب ألا يكون سعر غرام الذهب سالبًا: «%1»",
    "The dollar price is not a valid number: '%1'": "سعر الدولار بالدينار ليس رقمًا صالحًا: «%1»",
    "The dollar price must not be negative: '%1'": "يجب ألا يكون سعر الدولار بالدينار سالبًا: «%1»",
    "The msqal weight is not a valid number: '%1'": "وزن المثقال ليس رقمًا صالحًا: «%1»",
    "The msqal weight must not be negative: '%1'": "يجب ألا يكون وزن المثقال سالبًا: «%1»",
    "The addition per msqal is not a valid number: '%1'": "ربح التاجر لكل مثقال ليس رقمًا صالحًا: «%1»",
    "The addition per msqal must not be negative: '%1'": "يجب ألا يكون ربح التاجر لكل مثقال سالبًا: «%1»",
    "'%1' stored as %2 is not a date of the form YYYY-MM-DD":
        "«%1» المحفوظ في %2 ليس تاريخًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17",
    "The settings file %1 cannot be used: %2. The file has not been changed; correct it, or move it away to start again with the default settings.":
        "لا يمكن استعمال ملف الإعدادات %1: %2. لم يُغيَّر الملف؛ صحّحه، أو انقله إلى مكان آخر للبدء من جديد بالإعدادات الافتراضية.",
    "Zakah is due: %1 msqal of grade %2 hold %3 g of pure gold; the nisab is %4 g (%5 msqal of grade %2).":
        "تجب الزكاة: في %1 مثقال عيار %2 ‏%3 غم من الذهب الخالص؛ والنصاب %4 غم (%5 مثقال عيار %2).",
    "Below the nisab: no zakah is due on %1 msqal of grade %2 (%3 g of pure gold; the nisab is %4 g, %5 msqal of grade %2).":
        "دون النصاب، لا تجب الزكاة في %1 مثقال عيار %2 (%3 غم ذهب خالص؛ والنصاب %4 غم، أي %5 مثقال عيار %2).",
    "Floating point overflow": "الرقم أكبر من أن يُحسب",
    "Invalid floating point operation": "عملية حسابية غير صالحة",
    "Floating point division by zero": "قسمة على صفر",
    "Permision Error!": "خطأ في الصلاحيات!",
    "Unable to create Registry data, Make sure you have Administrator Privilege.":
        "تعذر حفظ الإعدادات، تأكد من أن لديك صلاحيات المدير.",
    "Invalid Amount": "مقدار غير صالح",
    "Please Enter a valid Number .": "الرجاء إدخال رقم صالح.",
    "Invalid Number": "رقم غير صالح",
    "Please enter a valid number.": "الرجاء إدخال رقم صالح.",
    "Unknown failure": "خطأ غير معروف",
    "Gold Price (Now)": "سعر الذهب (مباشر)",
    "Alloy :1 (Means Grade 24)": "النقاوة: 1 (أي عيار 24)",
    "Gold Price (Saved)": "سعر الذهب (محفوظ)",
    "&Back": "&رجوع",
    "Amount of Gold": "مقدار الذهب",
    "Grade": "العيار",
    "Price in $": "السعر بالدولار",
    "Amount in Msqal": "المقدار بالمثقال",
    "Application Settings": "الإعدادات",
    "(Important: The value of each parameters should carefully changed, like Gold Price, Dollar price And Addition value, because they have important role in the equations.) ":
        "(مهم: غيّر كل قيمة بعناية، مثل سعر الذهب وسعر الدولار وربح التاجر، لأن لها دورًا مهمًا في الحساب.) ",
    "Save Settings": "حفظ الإعدادات",
    "Cancel": "إلغاء",
    "General Parameters": "القيم العامة",
    "Default Weight of lira (g)": "وزن الليرة (غم)",
    "Default Gold Price (1g/$)": "سعر غرام الذهب ($)",
    "Dollar price in IQ Dinar": "سعر الدولار بالدينار",
    "Live": "مباشر",
    "Static Values": "القيم الثابتة",
    "Weight of Misqal (g)": "وزن المثقال (غم)",
    "Addition Per Msqal (Default 0.35)": "ربح التاجر لكل مثقال (الافتراضي 0.35)",
    "(Note: This Value is used to add an amount of price in dollar, to each msqal as benifit value.) ":
        "(ملاحظة: هذه القيمة مبلغ بالدولار يضاف إلى سعر كل مثقال ربحًا.) ",
    "Gold Grade Option": "عيار الذهب",
    "Use Grade 24": "عيار 24",
    "Use Grade 21": "عيار 21",
    "Use Grade 18": "عيار 18",
    "1 day": "يوم واحد",
    "Zakah year: the stored start date is not valid": "الحول: تاريخ البدء المحفوظ غير صالح",
    "today": "أي اليوم",
    "in 1 day": "غدًا",
    "Zakah year: due on %1 (%2), %3": "الحول: تجب الزكاة في %1 (%2)، %3",
    "Gold price: date unknown; update it in Settings": "سعر الذهب: تاريخه غير معروف؛ حدّثه من الإعدادات",
    "Gold price of %1": "سعر الذهب بتاريخ %1",
    "%1: %2 old; update it in Settings": "%1: عمر السعر %2؛ حدّثه من الإعدادات",
    "&Language": "&اللغة",
    "Digits: ٠١٢٣": "الأرقام: ٠١٢٣",
    "Digits: 0123": "الأرقام: 0123",
    "Default Data Not Installed": "البيانات الافتراضية غير مثبتة",
    "Before we start we should install the default data.": "قبل أن نبدأ يجب تثبيت البيانات الافتراضية.",
    "Data Imported from %1": "البيانات مأخوذة من %1",
    "Internet Connecton Not Found": "لا يوجد اتصال بالإنترنت",
    "Internet connection required for some features. Please connect to Internet":
        "بعض الميزات تحتاج إلى اتصال بالإنترنت. الرجاء الاتصال بالإنترنت",
    "Zakah": "الزكاة",
    "Zakah year started on": "بدأ الحول في",
    "Nisab (grams of pure gold)": "النصاب (غرام ذهب خالص)",
    "The Hijri date follows the tabular Islamic calendar, which can differ by a day or two from the month announced by the sighting of the moon.":
        "يتبع التاريخ الهجري التقويم الهجري الحسابي، وقد يختلف بيوم أو يومين عن الشهر المعلن برؤية الهلال.",
    "The Hijri dates follow the tabular Islamic calendar, which can differ by a day or two from the month announced by the sighting of the moon.":
        "تتبع التواريخ الهجرية التقويم الهجري الحسابي، وقد تختلف بيوم أو يومين عن الشهر المعلن برؤية الهلال.",
    "The nisab must be a number of grams of pure gold from 1 to 100000, not '%1'. Nothing was saved.":
        "يجب أن يكون النصاب عدد غرامات ذهب خالص من 1 إلى 100000، لا «%1». لم يُحفظ شيء.",
    "The start of the zakah year must be between %1 and %2, not %3. Nothing was saved.":
        "يجب أن يقع تاريخ بدء الحول بين %1 و%2، لا %3. لم يُحفظ شيء.",
    "The start of the zakah year, %1, is after today: a zakah year cannot start in the future. Nothing was saved.":
        "تاريخ بدء الحول %1 بعد اليوم: لا يمكن أن يبدأ الحول في المستقبل. لم يُحفظ شيء.",
    "Hijri date adjustment (days)": "تعديل التاريخ الهجري (بالأيام)",
    "+1 begins each Hijri month one day earlier than the tabular calendar, -1 one day later: set it when the month announced where you live differs.":
        "+1 يبدأ كل شهر هجري قبل التقويم الحسابي بيوم، و-1 بعده بيوم: اضبطه إذا اختلف الشهر المعلن حيث تقيم.",
    "Worn jewellery": "الحُليّ الملبوسة",
    "Counted": "تُحسب",
    "Exempt": "مُعفاة",
    "The Hanafi school counts jewellery worn in use.": "يحسبها المذهب الحنفي في الزكاة.",
    "Most other schools exempt jewellery in permissible use.":
        "وتعفي أكثر المذاهب الأخرى الحُليّ المستعملة استعمالًا مباحًا.",
    "'%1' stored as %2 cannot be used: the Hijri adjustment must be a whole number of days from %3 to %4":
        "«%1» المحفوظ في %2 لا يمكن استعماله: يجب أن يكون تعديل التاريخ الهجري عددًا صحيحًا من الأيام من %3 إلى %4",
    "Zakah year: %1": "الحول: %1",
    "Zakah year: the stored start date %1 is after today; correct it in Settings":
        "الحول: تاريخ البدء المحفوظ %1 بعد اليوم؛ صحّحه من الإعدادات",
    "Gold price: its date %1 is in the future; update it in Settings":
        "سعر الذهب: تاريخه %1 في المستقبل؛ حدّثه من الإعدادات",
    "'%1' stored as %2 cannot be used: dates must be between %3 and %4":
        "«%1» المحفوظ في %2 لا يمكن استعماله: يجب أن تقع التواريخ بين %3 و%4",
    "'%1' stored as %2 cannot be used: the nisab must be from %3 to %4 grams of pure gold":
        "«%1» المحفوظ في %2 لا يمكن استعماله: يجب أن يكون النصاب من %3 إلى %4 غرام ذهب خالص",
    "The start of the zakah year, %1, is after today, %2": "تاريخ بدء الحول %1 بعد تاريخ اليوم %2",
    "The zakah year that started on %1 falls due after %2: dates must be between %3 and %4":
        "الحول الذي بدأ في %1 تجب زكاته بعد %2: يجب أن تقع التواريخ بين %3 و%4",
    "The nisab cannot be checked: %1": "تعذر التحقق من النصاب: %1",
    "Style '%1' not found": "لم يُعثر على المظهر «%1»",
    "Error": "خطأ",
    "Close": "إغلاق",
    "Downloading the gold price chart…": "جارٍ تنزيل مخطط سعر الذهب…",
    "0 bytes received": "استُلم 0 بايت",
    "Chart address": "عنوان المخطط",
    "not a registry file (expected 'Windows Registry Editor Version 5.00' or 'REGEDIT4')":
        "ليس ملف سجل (المتوقع «Windows Registry Editor Version 5.00» أو «REGEDIT4»)",
    "a Wine registry file, not a .reg export (export the key with 'wine regedit /e')":
        "ملف سجل من Wine وليس ملف .reg مُصدَّرًا (صدِّر المفتاح بالأمر «wine regedit /e»)",
    "not a key, value or comment line": "ليس سطر مفتاح ولا قيمة ولا تعليق",
    "malformed key line": "سطر مفتاح غير سليم",
    "value outside a key": "قيمة خارج أي مفتاح",
    "value has no data": "قيمة بلا بيانات",
    "string has no closing quote": "نص بلا علامة تنصيص ختامية",
    "unexpected text after the string": "نص غير متوقع بعد القيمة النصية",
    "unknown data type": "نوع بيانات غير معروف",
    "dword needs 1 to 8 hex digits": "القيمة dword تحتاج من 1 إلى 8 أرقام ست عشرية",
    "file too large for a settings file": "الملف أكبر من أن يكون ملف إعدادات",
    "not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)":
        "ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)",
    "line %1: %2": "السطر %1: %2",
    "%1: %2": "%1: %2",
    "the folder %1 cannot be made": "تعذر إنشاء المجلد %1",
    "the value would make the file larger than a settings file may be (%1 KiB); nothing was written":
        "القيمة تجعل الملف أكبر مما يجوز لملف الإعدادات (%1 كيلوبايت)؛ لم يُكتب شيء",
    "the file would not read back (%1); nothing was written":
        "تعذرت قراءة الملف بعد كتابته (%1)؛ لم يُكتب شيء",
    "another program kept the settings locked": "أبقى برنامج آخر الإعدادات مقفلة",
    "written, but the folder could not be flushed: %1": "كُتب الملف، لكن تعذر حفظ المجلد على القرص: %1",
    "cannot create a temporary file in %1: %2": "تعذر إنشاء ملف مؤقت في %1: %2",
    "%1 (in the value started at line %2)": "%1 (في القيمة التي تبدأ في السطر %2)",
    "not a regular file": "ليس ملفًا عاديًا",
    "a NUL character: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)":
        "محرف NUL: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)",
    "an unpaired UTF-16 surrogate: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)":
        "بديل UTF-16 بلا نظير: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)",
    "the file ends in half a UTF-16 character: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)":
        "ينتهي الملف بنصف محرف UTF-16: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)",
    "big-endian UTF-16: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)":
        "UTF-16 بترتيب big-endian: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)",
    "a NUL byte: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)":
        "بايت NUL: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)",
    "byte %1 is not UTF-8; export the key again in the default (Unicode) format":
        "البايت %1 ليس UTF-8؛ صدِّر المفتاح من جديد بالصيغة الافتراضية (Unicode)",
    "file ends inside the hex value started at line %1":
        "ينتهي الملف داخل القيمة الست عشرية التي تبدأ في السطر %1",
    "hex data without a continued value (missing '\\' on line %1?)":
        "بيانات ست عشرية لا تُكمل قيمة (هل تنقص «\\» في آخر السطر %1؟)",
    "unknown root key '%1'": "مفتاح جذر غير معروف «%1»",
    "invalid escape '\\%1' (write '\\\\' for a backslash)":
        "تسلسل هروب غير صالح «\\%1» (اكتب «\\\\» للشرطة المائلة العكسية)",
    "value name has no closing quote": "اسم قيمة بلا علامة تنصيص ختامية",
    "unexpected text after '-'": "نص غير متوقع بعد «-»",
    "bad type number in hex(...)": "رقم نوع غير صالح في hex(...)",
    "misplaced continuation backslash": "شرطة مائلة عكسية للمتابعة في غير موضعها",
    "bad byte '' in hex data (empty element)": "بايت غير صالح «» في البيانات الست عشرية (عنصر فارغ)",
    "bad byte '%1' in hex data": "بايت غير صالح «%1» في البيانات الست عشرية",
    "hex data continued from line %1 is followed by a non-hex line":
        "البيانات الست عشرية المتصلة من السطر %1 يليها سطر ليس ست عشريًا",
    "8-bit text in a REGEDIT4 hex value: the code page is unknown":
        "نص 8 بت في قيمة ست عشرية من REGEDIT4: صفحة الترميز غير معروفة",
    "line %1, column %2: %3": "السطر %1، العمود %2: %3",
    "No Chart Address": "لا يوجد عنوان للمخطط",
    "No chart address is set, so the gold price chart cannot be downloaded.\n\nTo set one, choose Actions \u2192 Settings, type the chart's http:// address in \"Chart address\" and press Save Settings.":
        "لم يُضبط عنوان للمخطط، فلا يمكن تنزيل مخطط سعر الذهب.\n\nلضبطه اختر عمليات ← الإعدادات، واكتب عنوان المخطط الذي يبدأ بـ http:// في «عنوان المخطط» ثم اضغط حفظ الإعدادات.",
    "It comes from the environment variable MYRTAVO_CHART_URL.":
        "هذا العنوان مأخوذ من متغير البيئة MYRTAVO_CHART_URL.",
    "Correct it in Actions \u2192 Settings, \"Chart address\", and press Save Settings.":
        "صحّحه في عمليات ← الإعدادات، «عنوان المخطط»، ثم اضغط حفظ الإعدادات.",
    "Chart Address Not Usable": "عنوان المخطط غير صالح",
    "Saved chart of %1 \u2014 not live": "مخطط محفوظ بتاريخ %1 \u2014 ليس مباشرًا",
    "1 byte received": "استُلم 1 بايت",
    "%1 bytes received": "استُلم %1 بايت",
    "The stored chart address cannot be read: %1": "تعذرت قراءة عنوان المخطط المحفوظ: %1",
    "The chart address must begin with http:// (other kinds of address, https:// included, cannot be used).":
        "يجب أن يبدأ عنوان المخطط بـ http:// (لا يمكن استعمال أنواع العناوين الأخرى، ومنها https://).",
    "The chart address must not contain spaces.": "يجب ألا يحتوي عنوان المخطط على مسافات.",
    "The chart address must not contain a user name or password.":
        "يجب ألا يحتوي عنوان المخطط على اسم مستخدم أو كلمة مرور.",
    "The chart address has an IPv6 host that is not well formed.":
        "في عنوان المخطط خادم IPv6 غير مكتوب بصيغة صحيحة.",
    "The chart address must name a host after http://.": "يجب أن يذكر عنوان المخطط اسم خادم بعد http://.",
    "The chart address has a port that is not a number from 1 to 65535.":
        "في عنوان المخطط منفذ ليس عددًا من 1 إلى 65535.",
    # The "My gold" window, the holdings' refusals and the database's failures. The letter of an
    # access key is drawn on its own, unjoined: it goes on a letter that joins neither neighbour
    # (one that starts its word or follows ا أ إ آ د ذ ر ز و, and is itself one of these or ة or
    # ends its word), or on a Latin letter, so that no word is broken apart.
    "&My gold…": "&ذهبي…",
    "My gold": "ذهبي",
    "Add an item": "إضافة قطعة",
    "&Description": "&الوصف",
    "&Weight": "الو&زن",
    "&Unit": "الوحد&ة",
    "&Grade": "العيا&ر",
    "&Kind": "النو&ع",
    "&Add": "&إضافة",
    "&Remove the selected items": "حذ&ف القطع المحددة",
    "Total": "المجموع",
    "Pure gold (g):": "الذهب الخالص (غم):",
    "Value in US dollars:": "القيمة بالدولار الأمريكي:",
    "Value in Iraqi dinars:": "القيمة بالدينار العراقي:",
    "Nisab (g of pure gold):": "النصاب (غم ذهب خالص):",
    "Zakah:": "الزكاة:",
    "Zakah in grams:": "الزكاة بالغرام:",
    "Zakah in msqal of grade %1:": "الزكاة بالمثقال عيار %1:",
    "Zakah in US dollars:": "الزكاة بالدولار الأمريكي:",
    "Zakah in Iraqi dinars:": "الزكاة بالدينار العراقي:",
    "gram": "غم",
    "msqal": "مثقال",
    "lira coins": "ليرة ذهبية",
    "kept": "ذهب مدّخر",
    "worn jewellery": "حُليّ ملبوسة",
    "&Zakah years…": "سنوا&ت الزكاة…",
    "Zakah years": "سنوات الزكاة",
    "The zakah years cannot be opened.": "تعذر فتح سنوات الزكاة.",
    "My gold cannot be opened.": "تعذر فتح «ذهبي».",
    "Date": "التاريخ",
    "Hijri date": "التاريخ الهجري",
    "Pure gold (g)": "الذهب الخالص (غم)",
    "Zakah is due": "تجب الزكاة",
    "Zakah ($)": "الزكاة ($)",
    "Zakah (IQD)": "الزكاة (د.ع)",
    "Paid so far": "المدفوع حتى الآن",
    "&Close the zakah year…": "&إقفال الحول…",
    "&Record a payment…": "تسجيل &دفعة…",
    "&Export CSV…": "تصدير &CSV…",
    "Save as &PDF…": "حفظ بصيغة &PDF…",
    "Pr&int…": "طباعة &الكشف…",
    "No zakah year has been closed yet.": "لم يُقفل أي حول بعد.",
    "Choose a year to see its statement.": "اختر حولًا لعرض كشفه.",
    "Close the zakah year": "إقفال الحول",
    "The statement of the day keeps the items, the prices of the settings and the figures as they are now; later changes never alter it.":
        "يحفظ كشف هذا اليوم القطع وأسعار الإعدادات والأرقام كما هي الآن، ولا يغيّره أي تعديل لاحق.",
    "Day the zakah year closes:": "يوم إقفال الحول:",
    "Close the year": "أقفل الحول",
    "Payment on the zakah year of %1": "دفعة من زكاة حول %1",
    "US dollars": "الدولار الأمريكي",
    "Iraqi dinars": "الدينار العراقي",
    "Amount paid:": "المبلغ المدفوع:",
    "Currency:": "العملة:",
    "Date paid:": "تاريخ الدفع:",
    "Note:": "ملاحظة:",
    "Record": "سجّل",
    "Export CSV": "تصدير CSV",
    "CSV files (*.csv)": "ملفات CSV (*.csv)",
    "Save as PDF": "حفظ بصيغة PDF",
    "PDF files (*.pdf)": "ملفات PDF (*.pdf)",
    "Cannot create file \"%1\": %2": "تعذر إنشاء الملف «%1»: %2",
    "%1 $": "%1 $",
    "%1 IQD": "%1 د.ع",
    "g": "غم",
    "msqal": "مثقال",
    "lira": "ليرة ذهبية",
    "yes": "نعم",
    "no": "لا",
    "Yearly zakah statement": "كشف الزكاة السنوي",
    "Date:": "التاريخ:",
    "Hijri date:": "التاريخ الهجري:",
    "Items": "القطع",
    "Description": "الوصف",
    "Weight": "الوزن",
    "Unit": "الوحدة",
    "Kind": "النوع",
    "Worn jewellery is counted in the total.": "الحُليّ الملبوسة تُحسب في المجموع.",
    "Worn jewellery is exempt: it is not counted.": "الحُليّ الملبوسة مُعفاة: لا تُحسب.",
    "No total: %1": "تعذّر حساب المجموع: %1",
    "due": "واجبة",
    "not due (below the nisab)": "غير واجبة (دون النصاب)",
    "'%1' is not a valid WornJewellery: it is counted or exempt":
        "«%1» ليست قيمة صالحة للإعداد WornJewellery: قيمته counted أو exempt",
    "The description is empty": "الوصف فارغ",
    "The description is not UTF-8 text": "الوصف ليس نصًا بترميز UTF-8",
    "The weight '%1' is not a number (digits, with \".\" before any decimals)":
        "الوزن «%1» ليس رقمًا (أرقام فقط، والفاصلة العشرية قبل الكسور)",
    "The unit must be g, msqal or lira, not '%1'": "يجب أن تكون الوحدة g أو msqal أو lira، لا «%1»",
    "The grade must be 24, 22, 21, 18 or 9, not '%1'": "يجب أن يكون العيار 24 أو 22 أو 21 أو 18 أو 9، لا «%1»",
    "The database '%1' is locked by another program for too long":
        "قاعدة البيانات «%1» مقفلة من برنامج آخر مدة طويلة",
    "The database '%1' is locked by another program for too long; nothing was changed":
        "قاعدة البيانات «%1» مقفلة من برنامج آخر مدة طويلة؛ لم يتغير شيء",
    "The currency must be usd or iqd, not '%1'":
        "يجب أن تكون العملة usd أو iqd، لا «%1»",
    "The date must be a day YYYY-MM-DD that exists, not '%1'":
        "يجب أن يكون التاريخ يومًا موجودًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17، لا «%1»",
    "The note is not UTF-8 text":
        "الملاحظة ليست نصًا بترميز UTF-8",
    "The weight '%1' is too large": "الوزن «%1» كبير جدًا",
    "The weight must be more than zero, not '%1'": "يجب أن يكون الوزن أكبر من صفر، لا «%1»",
    "Lira coins are grade 22, not %1": "الليرة الذهبية عيار 22، لا %1",
    "The file '%1' is not a Myrtavo database; it was left as it is. Move it away or choose another file.":
        "الملف «%1» ليس قاعدة بيانات Myrtavo، وقد تُرك كما هو. انقله إلى مكان آخر أو اختر ملفًا آخر.",
    "The database '%1' is damaged; it was left as it is. Restore a copy of it or move it away to start a new one.":
        "قاعدة البيانات «%1» تالفة، وقد تُركت كما هي. استرجع نسخة منها أو انقلها إلى مكان آخر لتبدأ قاعدة جديدة.",
    "The database '%1' was written by a newer Myrtavo (version %2; this one reads up to %3); it was left as it is.":
        "قاعدة البيانات «%1» كتبها إصدار أحدث من Myrtavo (الإصدار %2، وهذا البرنامج يقرأ حتى %3)، وقد تُركت كما هي.",
    "The database '%1' cannot be opened": "تعذر فتح قاعدة البيانات «%1»",
    "The database '%1' cannot be read": "تعذرت قراءة قاعدة البيانات «%1»",
    "The database '%1' could not be written; nothing was changed":
        "تعذرت الكتابة في قاعدة البيانات «%1»؛ لم يتغير شيء",
    "The database '%1' is locked by another program for too long; try again":
        "قاعدة البيانات «%1» مقفلة من برنامج آخر مدة طويلة؛ حاول مرة أخرى",
    "Counted": "تُحسب",
    "worn": "حُليّ ملبوسة",
    "kept": "ذهب مدّخر",
    "Prices and settings used": "الأسعار والإعدادات المستعملة",
    "unknown": "غير معروف",
    "Gold price (USD per gram)": "سعر غرام الذهب (بالدولار)",
    "Date of the gold price (UTC)": "تاريخ سعر الذهب (بتوقيت غرينتش)",
    "Addition per msqal (USD)": "ربح التاجر لكل مثقال (بالدولار)",
    "Weight of a msqal (g)": "وزن المثقال (غم)",
    "Weight of a lira (g)": "وزن الليرة (غم)",
    "Dollar price in dinars": "سعر الدولار بالدينار",
    "Zakah grade": "عيار الزكاة",
    "Worn jewellery": "الحُليّ الملبوسة",
    "exempt": "مُعفاة",
    "counted": "تُحسب",
    "Total and zakah": "المجموع والزكاة",
    "Value (USD)": "القيمة (بالدولار)",
    "Value (IQD)": "القيمة (د.ع)",
    "Nisab (g)": "النصاب (غم)",
    "Zakah (g)": "الزكاة (غم)",
    "Zakah (msqal)": "الزكاة (مثقال)",
    "Zakah (USD)": "الزكاة (بالدولار)",
    "Payments": "المدفوعات",
    "Date paid": "تاريخ الدفع",
    "Amount paid": "المبلغ المدفوع",
    "Note": "ملاحظة",
    "Paid so far:": "المدفوع حتى الآن:",
    "Closed at %1 (UTC)": "أُقفل في %1 بتوقيت غرينتش",
    "The amount must be a number more than zero, with \".\" before any decimals, not '%1'":
        "يجب أن يكون المبلغ عددًا أكبر من صفر، والفاصلة العشرية «٫» قبل الكسور، لا «%1»",
}

# The price history window and its plot.
COMMON.update({
    "&Price history…": "سجل الأسعا&ر…",
    "Price history": "سجل الأسعار",
    "A zakah statement was closed on this day": "أُقفل كشف زكاة في هذا اليوم",
    "No prices in this span": "لا أسعار في هذه المدة",
    "Date": "التاريخ",
    "Gold ($ per gram)": "الذهب ($ للغرام)",
    "Dollar (dinars)": "الدولار (د.ع)",
    "Addition ($ per msqal)": "ربح التاجر ($ للمثقال)",
    "Msqal of grade %1 (dinars)": "مثقال عيار %1 (د.ع)",
    "Msqal of grade %1 ($)": "مثقال عيار %1 ($)",
    "The price history cannot be opened.": "تعذر فتح سجل الأسعار.",
    "&Grade:": "العيا&ر:",
    "&Currency:": "&العملة:",
    "Dollars": "الدولار",
    "Dinars": "الدينار",
    "&Span:": "المد&ة:",
    "A month": "شهر",
    "A year": "سنة",
    "All": "الكل",
    "&Hijri month names": "&أسماء الأشهر الهجرية",
    "&Add a price for a day…": "&إضافة سعر…",
    "&Remove selected": "حذ&ف المحدد",
    "&Import CSV…": "استيرا&د CSV…",
    "&Export CSV…": "تصدير &CSV…",
    "The msqal prices cannot be worked out.": "تعذر حساب أسعار المثقال.",
    "Add a price for a day": "إضافة سعر ليوم",
    "Day:": "اليوم:",
    "Gold price ($ per gram of pure gold):": "سعر غرام الذهب الخالص ($):",
    "Dollar price (dinars):": "سعر الدولار بالدينار:",
    "Addition ($ per msqal):": "ربح التاجر لكل مثقال ($):",
    "Add": "إضافة",
    "Select the prices to remove in the table first.": "حدد في الجدول الأسعار التي تريد حذفها أولًا.",
    "Remove": "حذف",
    "No price was removed.": "لم يُحذف أي سعر.",
    "No price was imported from %1.": "لم يُستورد أي سعر من %1.",
    "The prices could not be exported.": "تعذر تصدير الأسعار.",
    "Import prices": "استيراد الأسعار",
    "Export prices": "تصدير الأسعار",
    "CSV files (*.csv);;All files (*)": "ملفات CSV (*.csv);;كل الملفات (*)",
    # The type column of Qt's file dialog.
    "Folder": "مجلد",
    "Drive": "قرص",
    "File": "ملف",
    "%1 file": "ملف %1",
    # Qt's own texts of the file dialog, its access keys on letters that stay joined: the only
    # such letter of "افتح" and "احفظ" is the alif that the file name's key takes; these buttons
    # are pressed by Enter.
    "&Open": "افتح",
    "&Save": "احفظ",
    "File &name:": "&اسم الملف:",
    "'%1' cannot be used as %2: the Hijri adjustment must be a whole number of days from %3 to %4":
        "«%1» لا يمكن استعماله قيمةً للإعداد %2: يجب أن يكون تعديل التاريخ الهجري عددًا صحيحًا من الأيام من %3 إلى %4",
    "There is no statement %1": "لا يوجد كشف رقمه %1",
    "There is no price %1": "لا يوجد سعر رقمه %1",
    "The date must be YYYY-MM-DD of a day that exists (dates must be between %1 and %2), not '%3'":
        "يجب أن يكون التاريخ يومًا موجودًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17 (يجب أن تقع التواريخ بين %1 و%2)، لا «%3»",
    "The gold price must be a number of digits with \".\" before any decimals, not '%1'":
        "يجب أن يكون سعر غرام الذهب أرقامًا، والنقطة «.» قبل أي كسور، لا «%1»",
    "The dollar price must be a number of digits with \".\" before any decimals, not '%1'":
        "يجب أن يكون سعر الدولار بالدينار أرقامًا، والنقطة «.» قبل أي كسور، لا «%1»",
    "The addition per msqal must be a number of digits with \".\" before any decimals, not '%1'":
        "يجب أن يكون ربح التاجر لكل مثقال أرقامًا، والنقطة «.» قبل أي كسور، لا «%1»",
    "The gold price '%1' is too large": "سعر غرام الذهب «%1» كبير جدًا",
    "The dollar price '%1' is too large": "سعر الدولار بالدينار «%1» كبير جدًا",
    "The addition per msqal '%1' is too large": "ربح التاجر لكل مثقال «%1» كبير جدًا",
    "the first line must be '%1'": "يجب أن يكون السطر الأول «%1»",
    "the line is empty": "السطر فارغ",
    "Zakah in msqal:": "الزكاة بالمثقال:",
    "The zakah year was already closed on %1. Close it again, with a second statement for that day?":
        "أُقفل الحول في %1 من قبل. هل تقفله مرة أخرى بكشف ثانٍ لذلك اليوم؟",
    "a line has 4 fields (date,goldprice,dolarprice,addition), not %1":
        "يتكون السطر من 4 حقول (date,goldprice,dolarprice,addition)، لا %1",
    "Cannot open file \"%1\". Nothing was imported": "تعذر فتح الملف «%1». لم يُستورد شيء",
})

# Texts that read otherwise in one place, told apart there by a disambiguation (tr's second
# argument): (source text, disambiguation) -> Arabic.
DISAMBIGUATED = {
    # The statement's row of whether zakah is due: "الزكاة: واجبة".
    ("Zakah is due", "zakah due"): "الزكاة",
    ("yes", "zakah due"): "واجبة",
    ("no", "zakah due"): "غير واجبة (دون النصاب)",
    # The statement's row of the worn jewellery, in the words of its items' kinds.
    ("Worn jewellery", "statement row"): "الحُليّ الملبوسة",
}

# Arabic plural forms in Qt's order: zero, one, two, few (3-10), many (11-99), other (100+).
NUMERUS = {
    "Remove %n selected item(s)?": ["حذف %n قطعة محددة؟", "حذف القطعة المحددة؟",
                                    "حذف القطعتين المحددتين؟", "حذف %n قطع محددة؟",
                                    "حذف %n قطعة محددة؟", "حذف %n قطعة محددة؟"],
    "%n days": ["%n يوم", "يوم واحد", "يومان", "%n أيام", "%n يومًا", "%n يوم"],
    "Remove the selected prices (%n)? This cannot be undone.": [
        "هل تحذف الأسعار المحددة؟ لا يمكن التراجع عن ذلك.",
        "هل تحذف السعر المحدد؟ لا يمكن التراجع عن ذلك.",
        "هل تحذف السعرين المحددين؟ لا يمكن التراجع عن ذلك.",
        "هل تحذف الأسعار المحددة (%n أسعار)؟ لا يمكن التراجع عن ذلك.",
        "هل تحذف الأسعار المحددة (%n سعرًا)؟ لا يمكن التراجع عن ذلك.",
        "هل تحذف الأسعار المحددة (%n سعر)؟ لا يمكن التراجع عن ذلك."],
    "Prices imported: %n": ["لم يُستورد أي سعر", "استُورد سعر واحد", "استُورد سعران",
                            "استُوردت %n أسعار", "استُورد %n سعرًا", "استُورد %n سعر"],
    "in %n days": ["بعد %n يوم", "غدًا", "بعد يومين", "بعد %n أيام", "بعد %n يومًا", "بعد %n يوم"],
}


def main(path):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            source = message.find("source").text
            comment = message.find("comment")
            disambiguation = comment.text if comment is not None else None
            translation = message.find("translation")
            if message.get("numerus") == "yes":
                forms = NUMERUS.get(source)
                if not forms:
                    missing.append(source)
                    continue
                for child in list(translation):
                    translation.remove(child)
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            elif (source, disambiguation) in DISAMBIGUATED:
                translation.text = DISAMBIGUATED[(source, disambiguation)]
            elif source in COMMON:
                translation.text = COMMON[source]
            else:
                missing.append(source)
                continue
            translation.attrib.pop("type", None)
    ET.indent(tree)
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    for source in missing:
        print("no translation:", source, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "translations/myrtavo_ar.ts"))
