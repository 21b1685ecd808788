<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_IQ" sourcelanguage="en">
  <context>
    <name>AboutDialog</name>
    <message>
      <source>About Me</source>
      <translation>حول البرنامج</translation>
    </message>
    <message>
      <source>Crated by : Orlenvik</source>
      <translation>إعداد: أورلنفيك</translation>
    </message>
    <message>
      <source>This tool allows you to get the latest information about the gold price for the most used units.</source>
      <translation>تعطيك هذه الأداة آخر المعلومات عن سعر الذهب بأكثر الوحدات استعمالًا.</translation>
    </message>
    <message>
      <source>You can use this application for calculating the amount of zakat of the gold that you have and convert the results into USD or Dinar ...</source>
      <translation>يمكنك بهذا البرنامج حساب مقدار الزكاة على ما تملكه من الذهب وتحويل النتائج إلى الدولار أو الدينار ...</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>موافق</translation>
    </message>
  </context>
  <context>
    <name>BuyGoldDialog</name>
    <message>
      <source>Buy Gold</source>
      <translation>شراء الذهب</translation>
    </message>
    <message>
      <source>Grade 24</source>
      <translation>عيار 24</translation>
    </message>
    <message>
      <source>Grade 21</source>
      <translation>عيار 21</translation>
    </message>
    <message>
      <source>Grade 18</source>
      <translation>عيار 18</translation>
    </message>
    <message>
      <source>Amount of Money</source>
      <translation>المبلغ</translation>
    </message>
    <message>
      <source>Currency type</source>
      <translation>نوع العملة</translation>
    </message>
    <message>
      <source>USDollar</source>
      <translation>الدولار</translation>
    </message>
    <message>
      <source>Dinar</source>
      <translation>الدينار</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>وحدة النتيجة</translation>
    </message>
    <message>
      <source>Result in Msqal</source>
      <translation>النتيجة بالمثقال</translation>
    </message>
    <message>
      <source>Result in Gram</source>
      <translation>النتيجة بالغرام</translation>
    </message>
    <message>
      <source>Calculate</source>
      <translation>احسب</translation>
    </message>
  </context>
  <context>
    <name>CarbonStyle</name>
    <message>
      <source>Style '%1' not found</source>
      <translation>لم يُعثر على المظهر «%1»</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>خطأ</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>إغلاق</translation>
    </message>
  </context>
  <context>
    <name>ChartProgressDialog</name>
    <message>
      <source>Gold Price (Now)</source>
      <translation>سعر الذهب (مباشر)</translation>
    </message>
    <message>
      <source>Downloading the gold price chart…</source>
      <translation>جارٍ تنزيل مخطط سعر الذهب…</translation>
    </message>
    <message>
      <source>0 bytes received</source>
      <translation>استُلم 0 بايت</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>إلغاء</translation>
    </message>
  </context>
  <context>
    <name>FileDialog</name>
    <message>
      <source>Drive</source>
      <translation>قرص</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>مجلد</translation>
    </message>
    <message>
      <source>%1 file</source>
      <translation>ملف %1</translation>
    </message>
    <message>
      <source>File</source>
      <translation>ملف</translation>
    </message>
  </context>
  <context>
    <name>GradeConverterDialog</name>
    <message>
      <source>Grade Converter</source>
      <translation>تحويل العيار</translation>
    </message>
    <message>
      <source>Amount:</source>
      <translation>المقدار:</translation>
    </message>
    <message>
      <source>Grade:</source>
      <translation>العيار:</translation>
    </message>
    <message>
      <source>Convert</source>
      <translation>تحويل</translation>
    </message>
    <message>
      <source>Grade 24</source>
      <translation>عيار 24</translation>
    </message>
    <message>
      <source>Grade 21</source>
      <translation>عيار 21</translation>
    </message>
    <message>
      <source>Grade 18</source>
      <translation>عيار 18</translation>
    </message>
    <message>
      <source>Grade 9</source>
      <translation>عيار 9</translation>
    </message>
  </context>
  <context>
    <name>LiraConverterDialog</name>
    <message>
      <source>Lira Converter Utility</source>
      <translation>تحويل الليرة</translation>
    </message>
    <message>
      <source>Amount of lira</source>
      <translation>عدد الليرات</translation>
    </message>
    <message>
      <source>Amount in Msqal Grade (22)</source>
      <translation>المقدار بمثاقيل عيار 22</translation>
    </message>
    <message>
      <source>Amount in Gram</source>
      <translation>المقدار بالغرام</translation>
    </message>
    <message>
      <source>Convert</source>
      <translation>تحويل</translation>
    </message>
    <message>
      <source>Grade (21)</source>
      <translation>عيار 21</translation>
    </message>
    <message>
      <source>Grade (18)</source>
      <translation>عيار 18</translation>
    </message>
    <message>
      <source>Grade (24)</source>
      <translation>عيار 24</translation>
    </message>
    <message>
      <source>Price in dollar</source>
      <translation>السعر بالدولار</translation>
    </message>
    <message>
      <source>Price in Dinar</source>
      <translation>السعر بالدينار</translation>
    </message>
  </context>
  <context>
    <name>MainWindow</name>
    <message>
      <source>Amount of Gold (Msqal)</source>
      <translation>مقدار الذهب (مثقال)</translation>
    </message>
    <message>
      <source>Calculate</source>
      <translation>احسب</translation>
    </message>
    <message>
      <source>Calculate the zakah of the amount</source>
      <translation>احسب زكاة هذا المقدار</translation>
    </message>
    <message>
      <source>Amount you should pay</source>
      <translation>المقدار الواجب إخراجه</translation>
    </message>
    <message>
      <source>Lira --&gt; Msqal</source>
      <translation>ليرة ← مثقال</translation>
    </message>
    <message>
      <source>Grade Converter</source>
      <translation>تحويل العيار</translation>
    </message>
    <message>
      <source>Buy Gold</source>
      <translation>شراء الذهب</translation>
    </message>
    <message>
      <source>Sell Gold</source>
      <translation>بيع الذهب</translation>
    </message>
    <message>
      <source>Gold Price for 1 Msqal</source>
      <translation>سعر مثقال الذهب</translation>
    </message>
    <message>
      <source>Grade 24 Price:</source>
      <translation>سعر عيار 24:</translation>
    </message>
    <message>
      <source>Grade 21 Price:</source>
      <translation>سعر عيار 21:</translation>
    </message>
    <message>
      <source>Grade 18 Price:</source>
      <translation>سعر عيار 18:</translation>
    </message>
    <message>
      <source>Lira Price</source>
      <translation>سعر الليرة الذهبية</translation>
    </message>
    <message>
      <source>1 Lira Price :</source>
      <translation>سعر الليرة:</translation>
    </message>
    <message>
      <source>Price in Dinar :</source>
      <translation>بالدينار:</translation>
    </message>
    <message>
      <source>Weight of Lira :</source>
      <translation>وزن الليرة:</translation>
    </message>
    <message>
      <source>Zakah Amount</source>
      <translation>مقدار الزكاة</translation>
    </message>
    <message>
      <source>Amount in USD</source>
      <translation>المقدار بالدولار</translation>
    </message>
    <message>
      <source>Amount in IQD</source>
      <translation>المقدار بالدينار</translation>
    </message>
    <message>
      <source>Amount in gram</source>
      <translation>المقدار بالغرام</translation>
    </message>
    <message>
      <source>Important:</source>
      <translation>مهم:</translation>
    </message>
    <message>
      <source>The Gold price which is given from the live gold price is absolute price some time you should use your local price and use that price.</source>
      <translation>سعر الذهب المباشر سعر عالمي مجرد، وقد تحتاج أحيانًا إلى استعمال سعر سوقك المحلي بدلًا منه.</translation>
    </message>
    <message>
      <source>Refresh</source>
      <translation>تحديث</translation>
    </message>
    <message>
      <source>Gold Price Today</source>
      <translation>سعر الذهب اليوم</translation>
    </message>
    <message>
      <source>&amp;Actions</source>
      <translation>عمليا&amp;ت</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <translation>مساعد&amp;ة</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>&amp;الإعدادات</translation>
    </message>
    <message>
      <source>Get Today's Gold Price</source>
      <translation>سعر الذهب اليوم</translation>
    </message>
    <message>
      <source>Lira Converter</source>
      <translation>تحويل الليرة</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>خروج</translation>
    </message>
    <message>
      <source>About Us</source>
      <translation>حول البرنامج</translation>
    </message>
    <message>
      <source>&amp;My gold…</source>
      <translation>&amp;ذهبي…</translation>
    </message>
    <message>
      <source>&amp;Zakah years…</source>
      <translation>سنوا&amp;ت الزكاة…</translation>
    </message>
    <message>
      <source>&amp;Price history…</source>
      <translation>سجل الأسعا&amp;ر…</translation>
    </message>
  </context>
  <context>
    <name>Message</name>
    <message>
      <source>'%1' is not a valid floating point value</source>
      <translation>«%1» رقم غير صالح</translation>
    </message>
    <message>
      <source>Invalid data type for '%1'</source>
      <translation>نوع البيانات المحفوظة في «%1» غير صالح</translation>
    </message>
    <message>
      <source>Failed to get data for '%1'</source>
      <translation>تعذرت قراءة «%1» من الإعدادات</translation>
    </message>
    <message>
      <source>Failed to set data for '%1'</source>
      <translation>تعذر حفظ «%1» في الإعدادات</translation>
    </message>
    <message>
      <source>'%1' stored as %2 is not a date of the form YYYY-MM-DD</source>
      <translation>«%1» المحفوظ في %2 ليس تاريخًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17</translation>
    </message>
    <message>
      <source>The settings file %1 cannot be used: %2. The file has not been changed; correct it, or move it away to start again with the default settings.</source>
      <translation>لا يمكن استعمال ملف الإعدادات %1: %2. لم يُغيَّر الملف؛ صحّحه، أو انقله إلى مكان آخر للبدء من جديد بالإعدادات الافتراضية.</translation>
    </message>
    <message>
      <source>Zakah is due: %1 msqal of grade %2 hold %3 g of pure gold; the nisab is %4 g (%5 msqal of grade %2).</source>
      <translation>تجب الزكاة: في %1 مثقال عيار %2 ‏%3 غم من الذهب الخالص؛ والنصاب %4 غم (%5 مثقال عيار %2).</translation>
    </message>
    <message>
      <source>Below the nisab: no zakah is due on %1 msqal of grade %2 (%3 g of pure gold; the nisab is %4 g, %5 msqal of grade %2).</source>
      <translation>دون النصاب، لا تجب الزكاة في %1 مثقال عيار %2 (%3 غم ذهب خالص؛ والنصاب %4 غم، أي %5 مثقال عيار %2).</translation>
    </message>
    <message>
      <source>Floating point overflow</source>
      <translation>الرقم أكبر من أن يُحسب</translation>
    </message>
    <message>
      <source>Invalid floating point operation</source>
      <translation>عملية حسابية غير صالحة</translation>
    </message>
    <message>
      <source>Floating point division by zero</source>
      <translation>قسمة على صفر</translation>
    </message>
    <message>
      <source>Permision Error!</source>
      <translation>خطأ في الصلاحيات!</translation>
    </message>
    <message>
      <source>Unable to create Registry data, Make sure you have Administrator Privilege.</source>
      <translation>تعذر حفظ الإعدادات، تأكد من أن لديك صلاحيات المدير.</translation>
    </message>
    <message>
      <source>Invalid Amount</source>
      <translation>مقدار غير صالح</translation>
    </message>
    <message>
      <source>Please Enter a valid Number .</source>
      <translation>الرجاء إدخال رقم صالح.</translation>
    </message>
    <message>
      <source>Invalid Number</source>
      <translation>رقم غير صالح</translation>
    </message>
    <message>
      <source>Please enter a valid number.</source>
      <translation>الرجاء إدخال رقم صالح.</translation>
    </message>
    <message>
      <source>Unknown failure</source>
      <translation>خطأ غير معروف</translation>
    </message>
    <message>
      <source>The stored chart address cannot be read: %1</source>
      <translation>تعذرت قراءة عنوان المخطط المحفوظ: %1</translation>
    </message>
    <message>
      <source>The chart address must begin with http:// (other kinds of address, https:// included, cannot be used).</source>
      <translation>يجب أن يبدأ عنوان المخطط بـ http:// (لا يمكن استعمال أنواع العناوين الأخرى، ومنها https://).</translation>
    </message>
    <message>
      <source>The chart address must not contain spaces.</source>
      <translation>يجب ألا يحتوي عنوان المخطط على مسافات.</translation>
    </message>
    <message>
      <source>The chart address must name a host after http://.</source>
      <translation>يجب أن يذكر عنوان المخطط اسم خادم بعد http://.</translation>
    </message>
    <message>
      <source>The chart address has a port that is not a number from 1 to 65535.</source>
      <translation>في عنوان المخطط منفذ ليس عددًا من 1 إلى 65535.</translation>
    </message>
    <message>
      <source>not a registry file (expected 'Windows Registry Editor Version 5.00' or 'REGEDIT4')</source>
      <translation>ليس ملف سجل (المتوقع «Windows Registry Editor Version 5.00» أو «REGEDIT4»)</translation>
    </message>
    <message>
      <source>a Wine registry file, not a .reg export (export the key with 'wine regedit /e')</source>
      <translation>ملف سجل من Wine وليس ملف .reg مُصدَّرًا (صدِّر المفتاح بالأمر «wine regedit /e»)</translation>
    </message>
    <message>
      <source>not a key, value or comment line</source>
      <translation>ليس سطر مفتاح ولا قيمة ولا تعليق</translation>
    </message>
    <message>
      <source>malformed key line</source>
      <translation>سطر مفتاح غير سليم</translation>
    </message>
    <message>
      <source>value outside a key</source>
      <translation>قيمة خارج أي مفتاح</translation>
    </message>
    <message>
      <source>value has no data</source>
      <translation>قيمة بلا بيانات</translation>
    </message>
    <message>
      <source>string has no closing quote</source>
      <translation>نص بلا علامة تنصيص ختامية</translation>
    </message>
    <message>
      <source>unexpected text after the string</source>
      <translation>نص غير متوقع بعد القيمة النصية</translation>
    </message>
    <message>
      <source>unknown data type</source>
      <translation>نوع بيانات غير معروف</translation>
    </message>
    <message>
      <source>dword needs 1 to 8 hex digits</source>
      <translation>القيمة dword تحتاج من 1 إلى 8 أرقام ست عشرية</translation>
    </message>
    <message>
      <source>file too large for a settings file</source>
      <translation>الملف أكبر من أن يكون ملف إعدادات</translation>
    </message>
    <message>
      <source>not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)</source>
      <translation>ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)</translation>
    </message>
    <message>
      <source>line %1: %2</source>
      <translation>السطر %1: %2</translation>
    </message>
    <message>
      <source>line %1, column %2: %3</source>
      <translation>السطر %1، العمود %2: %3</translation>
    </message>
    <message>
      <source>'%1' stored as %2 cannot be used: dates must be between %3 and %4</source>
      <translation>«%1» المحفوظ في %2 لا يمكن استعماله: يجب أن تقع التواريخ بين %3 و%4</translation>
    </message>
    <message>
      <source>'%1' stored as %2 cannot be used: the nisab must be from %3 to %4 grams of pure gold</source>
      <translation>«%1» المحفوظ في %2 لا يمكن استعماله: يجب أن يكون النصاب من %3 إلى %4 غرام ذهب خالص</translation>
    </message>
    <message>
      <source>The start of the zakah year, %1, is after today, %2</source>
      <translation>تاريخ بدء الحول %1 بعد تاريخ اليوم %2</translation>
    </message>
    <message>
      <source>The zakah year that started on %1 falls due after %2: dates must be between %3 and %4</source>
      <translation>الحول الذي بدأ في %1 تجب زكاته بعد %2: يجب أن تقع التواريخ بين %3 و%4</translation>
    </message>
    <message>
      <source>Nothing was saved.</source>
      <translation>لم يُحفظ شيء.</translation>
    </message>
    <message>
      <source>The settings were saved, but the prices could not be added to the price history.</source>
      <translation>حُفظت الإعدادات، لكن تعذّرت إضافة الأسعار إلى سجل الأسعار.</translation>
    </message>
    <message>
      <source>'%1' is not a valid amount: it must not be negative</source>
      <translation>«%1» ليس مقدارًا صالحًا: يجب ألا يكون سالبًا</translation>
    </message>
    <message>
      <source>Failed to set data for '%1': %2</source>
      <translation>تعذر حفظ «%1» في الإعدادات: %2</translation>
    </message>
    <message>
      <source>The lira weight is not a valid number: '%1'</source>
      <translation>وزن الليرة ليس رقمًا صالحًا: «%1»</translation>
    </message>
    <message>
      <source>The lira weight must not be negative: '%1'</source>
      <translation>يجب ألا يكون وزن الليرة سالبًا: «%1»</translation>
    </message>
    <message>
      <source>The gold price is not a valid number: '%1'</source>
      <translation>سعر غرام الذهب ليس رقمًا صالحًا: «%1»</translation>
    </message>
    <message>
      <source>The gold price must not be negative: '%1'</source>
      <translation>يجب ألا يكون سعر غرام الذهب سالبًا: «%1»</translation>
    </message>
    <message>
      <source>The dollar price is not a valid number: '%1'</source>
      <translation>سعر الدولار بالدينار ليس رقمًا صالحًا: «%1»</translation>
    </message>
    <message>
      <source>The dollar price must not be negative: '%1'</source>
      <translation>يجب ألا يكون سعر الدولار بالدينار سالبًا: «%1»</translation>
    </message>
    <message>
      <source>The msqal weight is not a valid number: '%1'</source>
      <translation>وزن المثقال ليس رقمًا صالحًا: «%1»</translation>
    </message>
    <message>
      <source>The msqal weight must not be negative: '%1'</source>
      <translation>يجب ألا يكون وزن المثقال سالبًا: «%1»</translation>
    </message>
    <message>
      <source>The addition per msqal is not a valid number: '%1'</source>
      <translation>ربح التاجر لكل مثقال ليس رقمًا صالحًا: «%1»</translation>
    </message>
    <message>
      <source>The addition per msqal must not be negative: '%1'</source>
      <translation>يجب ألا يكون ربح التاجر لكل مثقال سالبًا: «%1»</translation>
    </message>
    <message>
      <source>%1: %2</source>
      <translation>%1: %2</translation>
    </message>
    <message>
      <source>the folder %1 cannot be made</source>
      <translation>تعذر إنشاء المجلد %1</translation>
    </message>
    <message>
      <source>the value would make the file larger than a settings file may be (%1 KiB); nothing was written</source>
      <translation>القيمة تجعل الملف أكبر مما يجوز لملف الإعدادات (%1 كيلوبايت)؛ لم يُكتب شيء</translation>
    </message>
    <message>
      <source>the file would not read back (%1); nothing was written</source>
      <translation>تعذرت قراءة الملف بعد كتابته (%1)؛ لم يُكتب شيء</translation>
    </message>
    <message>
      <source>another program kept the settings locked</source>
      <translation>أبقى برنامج آخر الإعدادات مقفلة</translation>
    </message>
    <message>
      <source>written, but the folder could not be flushed: %1</source>
      <translation>كُتب الملف، لكن تعذر حفظ المجلد على القرص: %1</translation>
    </message>
    <message>
      <source>cannot create a temporary file in %1: %2</source>
      <translation>تعذر إنشاء ملف مؤقت في %1: %2</translation>
    </message>
    <message>
      <source>%1 (in the value started at line %2)</source>
      <translation>%1 (في القيمة التي تبدأ في السطر %2)</translation>
    </message>
    <message>
      <source>not a regular file</source>
      <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
      <source>a NUL character: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)</source>
      <translation>محرف NUL: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)</translation>
    </message>
    <message>
      <source>an unpaired UTF-16 surrogate: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)</source>
      <translation>بديل UTF-16 بلا نظير: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)</translation>
    </message>
    <message>
      <source>the file ends in half a UTF-16 character: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)</source>
      <translation>ينتهي الملف بنصف محرف UTF-16: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)</translation>
    </message>
    <message>
      <source>big-endian UTF-16: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)</source>
      <translation>UTF-16 بترتيب big-endian: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)</translation>
    </message>
    <message>
      <source>a NUL byte: not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)</source>
      <translation>بايت NUL: ترميز نص غير مقروء (المتوقع UTF-16LE مع BOM أو UTF-8)</translation>
    </message>
    <message>
      <source>byte %1 is not UTF-8; export the key again in the default (Unicode) format</source>
      <translation>البايت %1 ليس UTF-8؛ صدِّر المفتاح من جديد بالصيغة الافتراضية (Unicode)</translation>
    </message>
    <message>
      <source>file ends inside the hex value started at line %1</source>
      <translation>ينتهي الملف داخل القيمة الست عشرية التي تبدأ في السطر %1</translation>
    </message>
    <message>
      <source>hex data without a continued value (missing '\' on line %1?)</source>
      <translation>بيانات ست عشرية لا تُكمل قيمة (هل تنقص «\» في آخر السطر %1؟)</translation>
    </message>
    <message>
      <source>unknown root key '%1'</source>
      <translation>مفتاح جذر غير معروف «%1»</translation>
    </message>
    <message>
      <source>invalid escape '\%1' (write '\\' for a backslash)</source>
      <translation>تسلسل هروب غير صالح «\%1» (اكتب «\\» للشرطة المائلة العكسية)</translation>
    </message>
    <message>
      <source>value name has no closing quote</source>
      <translation>اسم قيمة بلا علامة تنصيص ختامية</translation>
    </message>
    <message>
      <source>unexpected text after '-'</source>
      <translation>نص غير متوقع بعد «-»</translation>
    </message>
    <message>
      <source>bad type number in hex(...)</source>
      <translation>رقم نوع غير صالح في hex(...)</translation>
    </message>
    <message>
      <source>misplaced continuation backslash</source>
      <translation>شرطة مائلة عكسية للمتابعة في غير موضعها</translation>
    </message>
    <message>
      <source>bad byte '' in hex data (empty element)</source>
      <translation>بايت غير صالح «» في البيانات الست عشرية (عنصر فارغ)</translation>
    </message>
    <message>
      <source>bad byte '%1' in hex data</source>
      <translation>بايت غير صالح «%1» في البيانات الست عشرية</translation>
    </message>
    <message>
      <source>hex data continued from line %1 is followed by a non-hex line</source>
      <translation>البيانات الست عشرية المتصلة من السطر %1 يليها سطر ليس ست عشريًا</translation>
    </message>
    <message>
      <source>8-bit text in a REGEDIT4 hex value: the code page is unknown</source>
      <translation>نص 8 بت في قيمة ست عشرية من REGEDIT4: صفحة الترميز غير معروفة</translation>
    </message>
    <message>
      <source>The description is empty</source>
      <translation>الوصف فارغ</translation>
    </message>
    <message>
      <source>The description is not UTF-8 text</source>
      <translation>الوصف ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
      <source>The weight '%1' is not a number (digits, with "." before any decimals)</source>
      <translation>الوزن «%1» ليس رقمًا (أرقام فقط، والفاصلة العشرية قبل الكسور)</translation>
    </message>
    <message>
      <source>The weight '%1' is too large</source>
      <translation>الوزن «%1» كبير جدًا</translation>
    </message>
    <message>
      <source>The weight must be more than zero, not '%1'</source>
      <translation>يجب أن يكون الوزن أكبر من صفر، لا «%1»</translation>
    </message>
    <message>
      <source>The unit must be g, msqal or lira, not '%1'</source>
      <translation>يجب أن تكون الوحدة g أو msqal أو lira، لا «%1»</translation>
    </message>
    <message>
      <source>The grade must be 24, 22, 21, 18 or 9, not '%1'</source>
      <translation>يجب أن يكون العيار 24 أو 22 أو 21 أو 18 أو 9، لا «%1»</translation>
    </message>
    <message>
      <source>Lira coins are grade 22, not %1</source>
      <translation>الليرة الذهبية عيار 22، لا %1</translation>
    </message>
    <message>
      <source>The file '%1' is not a Myrtavo database; it was left as it is. Move it away or choose another file.</source>
      <translation>الملف «%1» ليس قاعدة بيانات Myrtavo، وقد تُرك كما هو. انقله إلى مكان آخر أو اختر ملفًا آخر.</translation>
    </message>
    <message>
      <source>The database '%1' is damaged; it was left as it is. Restore a copy of it or move it away to start a new one.</source>
      <translation>قاعدة البيانات «%1» تالفة، وقد تُركت كما هي. استرجع نسخة منها أو انقلها إلى مكان آخر لتبدأ قاعدة جديدة.</translation>
    </message>
    <message>
      <source>The database '%1' was written by a newer Myrtavo (version %2; this one reads up to %3); it was left as it is.</source>
      <translation>قاعدة البيانات «%1» كتبها إصدار أحدث من Myrtavo (الإصدار %2، وهذا البرنامج يقرأ حتى %3)، وقد تُركت كما هي.</translation>
    </message>
    <message>
      <source>The database '%1' cannot be opened</source>
      <translation>تعذر فتح قاعدة البيانات «%1»</translation>
    </message>
    <message>
      <source>The database '%1' cannot be read</source>
      <translation>تعذرت قراءة قاعدة البيانات «%1»</translation>
    </message>
    <message>
      <source>The database '%1' could not be written; nothing was changed</source>
      <translation>تعذرت الكتابة في قاعدة البيانات «%1»؛ لم يتغير شيء</translation>
    </message>
    <message>
      <source>The database '%1' is locked by another program for too long; try again</source>
      <translation>قاعدة البيانات «%1» مقفلة من برنامج آخر مدة طويلة؛ حاول مرة أخرى</translation>
    </message>
    <message>
      <source>The database '%1' is locked by another program for too long</source>
      <translation>قاعدة البيانات «%1» مقفلة من برنامج آخر مدة طويلة</translation>
    </message>
    <message>
      <source>The database '%1' is locked by another program for too long; nothing was changed</source>
      <translation>قاعدة البيانات «%1» مقفلة من برنامج آخر مدة طويلة؛ لم يتغير شيء</translation>
    </message>
    <message>
      <source>The amount must be a number more than zero, with "." before any decimals, not '%1'</source>
      <translation>يجب أن يكون المبلغ عددًا أكبر من صفر، والفاصلة العشرية «٫» قبل الكسور، لا «%1»</translation>
    </message>
    <message>
      <source>The currency must be usd or iqd, not '%1'</source>
      <translation>يجب أن تكون العملة usd أو iqd، لا «%1»</translation>
    </message>
    <message>
      <source>The date must be a day YYYY-MM-DD that exists, not '%1'</source>
      <translation>يجب أن يكون التاريخ يومًا موجودًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17، لا «%1»</translation>
    </message>
    <message>
      <source>The note is not UTF-8 text</source>
      <translation>الملاحظة ليست نصًا بترميز UTF-8</translation>
    </message>
    <message>
      <source>'%1' cannot be used as %2: the Hijri adjustment must be a whole number of days from %3 to %4</source>
      <translation>«%1» لا يمكن استعماله قيمةً للإعداد %2: يجب أن يكون تعديل التاريخ الهجري عددًا صحيحًا من الأيام من %3 إلى %4</translation>
    </message>
    <message>
      <source>'%1' stored as %2 cannot be used: the Hijri adjustment must be a whole number of days from %3 to %4</source>
      <translation>«%1» المحفوظ في %2 لا يمكن استعماله: يجب أن يكون تعديل التاريخ الهجري عددًا صحيحًا من الأيام من %3 إلى %4</translation>
    </message>
    <message>
      <source>'%1' is not a valid WornJewellery: it is counted or exempt</source>
      <translation>«%1» ليست قيمة صالحة للإعداد WornJewellery: قيمته counted أو exempt</translation>
    </message>
    <message>
      <source>There is no statement %1</source>
      <translation>لا يوجد كشف رقمه %1</translation>
    </message>
    <message>
      <source>The date must be YYYY-MM-DD of a day that exists (dates must be between %1 and %2), not '%3'</source>
      <translation>يجب أن يكون التاريخ يومًا موجودًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17 (يجب أن تقع التواريخ بين %1 و%2)، لا «%3»</translation>
    </message>
    <message>
      <source>The gold price must be a number of digits with "." before any decimals, not '%1'</source>
      <translation>يجب أن يكون سعر غرام الذهب أرقامًا، والنقطة «.» قبل أي كسور، لا «%1»</translation>
    </message>
    <message>
      <source>The dollar price must be a number of digits with "." before any decimals, not '%1'</source>
      <translation>يجب أن يكون سعر الدولار بالدينار أرقامًا، والنقطة «.» قبل أي كسور، لا «%1»</translation>
    </message>
    <message>
      <source>The addition per msqal must be a number of digits with "." before any decimals, not '%1'</source>
      <translation>يجب أن يكون ربح التاجر لكل مثقال أرقامًا، والنقطة «.» قبل أي كسور، لا «%1»</translation>
    </message>
    <message>
      <source>The gold price '%1' is too large</source>
      <translation>سعر غرام الذهب «%1» كبير جدًا</translation>
    </message>
    <message>
      <source>The dollar price '%1' is too large</source>
      <translation>سعر الدولار بالدينار «%1» كبير جدًا</translation>
    </message>
    <message>
      <source>The addition per msqal '%1' is too large</source>
      <translation>ربح التاجر لكل مثقال «%1» كبير جدًا</translation>
    </message>
    <message>
      <source>There is no price %1</source>
      <translation>لا يوجد سعر رقمه %1</translation>
    </message>
    <message>
      <source>the first line must be '%1'</source>
      <translation>يجب أن يكون السطر الأول «%1»</translation>
    </message>
    <message>
      <source>the line is empty</source>
      <translation>السطر فارغ</translation>
    </message>
    <message>
      <source>a line has 4 fields (date,goldprice,dolarprice,addition), not %1</source>
      <translation>يتكون السطر من 4 حقول (date,goldprice,dolarprice,addition)، لا %1</translation>
    </message>
    <message>
      <source>Cannot open file "%1". Nothing was imported</source>
      <translation>تعذر فتح الملف «%1». لم يُستورد شيء</translation>
    </message>
    <message>
      <source>Cannot create file "%1": %2</source>
      <translation>تعذر إنشاء الملف «%1»: %2</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>خطأ</translation>
    </message>
    <message>
      <source>The chart address must not contain a user name or password.</source>
      <translation>يجب ألا يحتوي عنوان المخطط على اسم مستخدم أو كلمة مرور.</translation>
    </message>
    <message>
      <source>The chart address has an IPv6 host that is not well formed.</source>
      <translation>في عنوان المخطط خادم IPv6 غير مكتوب بصيغة صحيحة.</translation>
    </message>
  </context>
  <context>
    <name>MyGoldWindow</name>
    <message>
      <source>My gold</source>
      <translation>ذهبي</translation>
    </message>
    <message>
      <source>Add an item</source>
      <translation>إضافة قطعة</translation>
    </message>
    <message>
      <source>&amp;Description</source>
      <translation>&amp;الوصف</translation>
    </message>
    <message>
      <source>&amp;Weight</source>
      <translation>الو&amp;زن</translation>
    </message>
    <message>
      <source>&amp;Unit</source>
      <translation>الوحد&amp;ة</translation>
    </message>
    <message>
      <source>&amp;Grade</source>
      <translation>العيا&amp;ر</translation>
    </message>
    <message>
      <source>&amp;Kind</source>
      <translation>النو&amp;ع</translation>
    </message>
    <message>
      <source>&amp;Add</source>
      <translation>&amp;إضافة</translation>
    </message>
    <message>
      <source>&amp;Remove the selected items</source>
      <translation>حذ&amp;ف القطع المحددة</translation>
    </message>
    <message>
      <source>Total</source>
      <translation>المجموع</translation>
    </message>
    <message>
      <source>Pure gold (g):</source>
      <translation>الذهب الخالص (غم):</translation>
    </message>
    <message>
      <source>Value in US dollars:</source>
      <translation>القيمة بالدولار الأمريكي:</translation>
    </message>
    <message>
      <source>Value in Iraqi dinars:</source>
      <translation>القيمة بالدينار العراقي:</translation>
    </message>
    <message>
      <source>Nisab (g of pure gold):</source>
      <translation>النصاب (غم ذهب خالص):</translation>
    </message>
    <message>
      <source>Zakah:</source>
      <translation>الزكاة:</translation>
    </message>
    <message>
      <source>Zakah in grams:</source>
      <translation>الزكاة بالغرام:</translation>
    </message>
    <message>
      <source>Zakah in US dollars:</source>
      <translation>الزكاة بالدولار الأمريكي:</translation>
    </message>
    <message>
      <source>Zakah in Iraqi dinars:</source>
      <translation>الزكاة بالدينار العراقي:</translation>
    </message>
  </context>
  <context>
    <name>PriceChartWindow</name>
    <message>
      <source>Gold Price (Now)</source>
      <translation>سعر الذهب (مباشر)</translation>
    </message>
    <message>
      <source>Alloy :1 (Means Grade 24)</source>
      <translation>النقاوة: 1 (أي عيار 24)</translation>
    </message>
    <message>
      <source>&amp;Back</source>
      <translation>&amp;رجوع</translation>
    </message>
    <message>
      <source>Internet Connecton Not Found</source>
      <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message>
      <source>Internet connection required for some features. Please connect to Internet</source>
      <translation>بعض الميزات تحتاج إلى اتصال بالإنترنت. الرجاء الاتصال بالإنترنت</translation>
    </message>
    <message>
      <source>Saved chart of %1 — not live</source>
      <translation>مخطط محفوظ بتاريخ %1 — ليس مباشرًا</translation>
    </message>
    <message>
      <source>No Chart Address</source>
      <translation>لا يوجد عنوان للمخطط</translation>
    </message>
    <message>
      <source>No chart address is set, so the gold price chart cannot be downloaded.

To set one, choose Actions → Settings, type the chart's http:// address in "Chart address" and press Save Settings.</source>
      <translation>لم يُضبط عنوان للمخطط، فلا يمكن تنزيل مخطط سعر الذهب.

لضبطه اختر عمليات ← الإعدادات، واكتب عنوان المخطط الذي يبدأ بـ http:// في «عنوان المخطط» ثم اضغط حفظ الإعدادات.</translation>
    </message>
    <message>
      <source>It comes from the environment variable MYRTAVO_CHART_URL.</source>
      <translation>هذا العنوان مأخوذ من متغير البيئة MYRTAVO_CHART_URL.</translation>
    </message>
    <message>
      <source>Correct it in Actions → Settings, "Chart address", and press Save Settings.</source>
      <translation>صحّحه في عمليات ← الإعدادات، «عنوان المخطط»، ثم اضغط حفظ الإعدادات.</translation>
    </message>
    <message>
      <source>Chart Address Not Usable</source>
      <translation>عنوان المخطط غير صالح</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>&amp;Open</source>
      <translation>افتح</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>احفظ</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>&amp;اسم الملف:</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>موافق</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>إلغاء</translation>
    </message>
  </context>
  <context>
    <name>SellGoldDialog</name>
    <message>
      <source>Sell Gold</source>
      <translation>بيع الذهب</translation>
    </message>
    <message>
      <source>Amount of Gold</source>
      <translation>مقدار الذهب</translation>
    </message>
    <message>
      <source>Grade</source>
      <translation>العيار</translation>
    </message>
    <message>
      <source>Price in $</source>
      <translation>السعر بالدولار</translation>
    </message>
    <message>
      <source>Price in Dinar</source>
      <translation>السعر بالدينار</translation>
    </message>
    <message>
      <source>Convert</source>
      <translation>تحويل</translation>
    </message>
    <message>
      <source>Amount in Msqal</source>
      <translation>المقدار بالمثقال</translation>
    </message>
    <message>
      <source>Amount in Gram</source>
      <translation>المقدار بالغرام</translation>
    </message>
  </context>
  <context>
    <name>SettingsDialog</name>
    <message>
      <source>Application Settings</source>
      <translation>الإعدادات</translation>
    </message>
    <message>
      <source>(Important: The value of each parameters should carefully changed, like Gold Price, Dollar price And Addition value, because they have important role in the equations.) </source>
      <translation>(مهم: غيّر كل قيمة بعناية، مثل سعر الذهب وسعر الدولار وربح التاجر، لأن لها دورًا مهمًا في الحساب.) </translation>
    </message>
    <message>
      <source>Save Settings</source>
      <translation>حفظ الإعدادات</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>إلغاء</translation>
    </message>
    <message>
      <source>General Parameters</source>
      <translation>القيم العامة</translation>
    </message>
    <message>
      <source>Default Weight of lira (g)</source>
      <translation>وزن الليرة (غم)</translation>
    </message>
    <message>
      <source>Default Gold Price (1g/$)</source>
      <translation>سعر غرام الذهب ($)</translation>
    </message>
    <message>
      <source>Dollar price in IQ Dinar</source>
      <translation>سعر الدولار بالدينار</translation>
    </message>
    <message>
      <source>Live</source>
      <translation>مباشر</translation>
    </message>
    <message>
      <source>Static Values</source>
      <translation>القيم الثابتة</translation>
    </message>
    <message>
      <source>Weight of Misqal (g)</source>
      <translation>وزن المثقال (غم)</translation>
    </message>
    <message>
      <source>Addition Per Msqal (Default 0.35)</source>
      <translation>ربح التاجر لكل مثقال (الافتراضي 0.35)</translation>
    </message>
    <message>
      <source>(Note: This Value is used to add an amount of price in dollar, to each msqal as benifit value.) </source>
      <translation>(ملاحظة: هذه القيمة مبلغ بالدولار يضاف إلى سعر كل مثقال ربحًا.) </translation>
    </message>
    <message>
      <source>Gold Grade Option</source>
      <translation>عيار الذهب</translation>
    </message>
    <message>
      <source>Use Grade 24</source>
      <translation>عيار 24</translation>
    </message>
    <message>
      <source>Use Grade 21</source>
      <translation>عيار 21</translation>
    </message>
    <message>
      <source>Use Grade 18</source>
      <translation>عيار 18</translation>
    </message>
    <message>
      <source>Chart address</source>
      <translation>عنوان المخطط</translation>
    </message>
  </context>
  <context>
    <name>StatementPage</name>
    <message>
      <source>yes</source>
      <translation>نعم</translation>
    </message>
    <message>
      <source>no</source>
      <translation>لا</translation>
    </message>
    <message>
      <source>%1 $</source>
      <translation>%1 $</translation>
    </message>
    <message>
      <source>%1 IQD</source>
      <translation>%1 د.ع</translation>
    </message>
    <message>
      <source>g</source>
      <translation>غم</translation>
    </message>
    <message>
      <source>msqal</source>
      <translation>مثقال</translation>
    </message>
    <message>
      <source>lira</source>
      <translation>ليرة ذهبية</translation>
    </message>
    <message>
      <source>Yearly zakah statement</source>
      <translation>كشف الزكاة السنوي</translation>
    </message>
    <message>
      <source>Date:</source>
      <translation>التاريخ:</translation>
    </message>
    <message>
      <source>Hijri date:</source>
      <translation>التاريخ الهجري:</translation>
    </message>
    <message>
      <source>Items</source>
      <translation>القطع</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>الوصف</translation>
    </message>
    <message>
      <source>Weight</source>
      <translation>الوزن</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>الوحدة</translation>
    </message>
    <message>
      <source>Grade</source>
      <translation>العيار</translation>
    </message>
    <message>
      <source>Kind</source>
      <translation>النوع</translation>
    </message>
    <message>
      <source>Counted</source>
      <translation>تُحسب</translation>
    </message>
    <message>
      <source>worn</source>
      <translation>حُليّ ملبوسة</translation>
    </message>
    <message>
      <source>kept</source>
      <translation>ذهب مدّخر</translation>
    </message>
    <message>
      <source>Prices and settings used</source>
      <translation>الأسعار والإعدادات المستعملة</translation>
    </message>
    <message>
      <source>unknown</source>
      <translation>غير معروف</translation>
    </message>
    <message>
      <source>Gold price (USD per gram)</source>
      <translation>سعر غرام الذهب (بالدولار)</translation>
    </message>
    <message>
      <source>Date of the gold price (UTC)</source>
      <translation>تاريخ سعر الذهب (بتوقيت غرينتش)</translation>
    </message>
    <message>
      <source>Addition per msqal (USD)</source>
      <translation>ربح التاجر لكل مثقال (بالدولار)</translation>
    </message>
    <message>
      <source>Weight of a msqal (g)</source>
      <translation>وزن المثقال (غم)</translation>
    </message>
    <message>
      <source>Weight of a lira (g)</source>
      <translation>وزن الليرة (غم)</translation>
    </message>
    <message>
      <source>Dollar price in dinars</source>
      <translation>سعر الدولار بالدينار</translation>
    </message>
    <message>
      <source>Zakah grade</source>
      <translation>عيار الزكاة</translation>
    </message>
    <message>
      <source>Worn jewellery</source>
      <comment>statement row</comment>
      <translation>الحُليّ الملبوسة</translation>
    </message>
    <message>
      <source>exempt</source>
      <translation>مُعفاة</translation>
    </message>
    <message>
      <source>counted</source>
      <translation>تُحسب</translation>
    </message>
    <message>
      <source>Total and zakah</source>
      <translation>المجموع والزكاة</translation>
    </message>
    <message>
      <source>Pure gold (g)</source>
      <translation>الذهب الخالص (غم)</translation>
    </message>
    <message>
      <source>Value (USD)</source>
      <translation>القيمة (بالدولار)</translation>
    </message>
    <message>
      <source>Value (IQD)</source>
      <translation>القيمة (د.ع)</translation>
    </message>
    <message>
      <source>Nisab (g)</source>
      <translation>النصاب (غم)</translation>
    </message>
    <message>
      <source>Zakah is due</source>
      <comment>zakah due</comment>
      <translation>الزكاة</translation>
    </message>
    <message>
      <source>yes</source>
      <comment>zakah due</comment>
      <translation>واجبة</translation>
    </message>
    <message>
      <source>no</source>
      <comment>zakah due</comment>
      <translation>غير واجبة (دون النصاب)</translation>
    </message>
    <message>
      <source>Zakah (g)</source>
      <translation>الزكاة (غم)</translation>
    </message>
    <message>
      <source>Zakah (msqal)</source>
      <translation>الزكاة (مثقال)</translation>
    </message>
    <message>
      <source>Zakah (USD)</source>
      <translation>الزكاة (بالدولار)</translation>
    </message>
    <message>
      <source>Zakah (IQD)</source>
      <translation>الزكاة (د.ع)</translation>
    </message>
    <message>
      <source>Payments</source>
      <translation>المدفوعات</translation>
    </message>
    <message>
      <source>Date paid</source>
      <translation>تاريخ الدفع</translation>
    </message>
    <message>
      <source>Amount paid</source>
      <translation>المبلغ المدفوع</translation>
    </message>
    <message>
      <source>Note</source>
      <translation>ملاحظة</translation>
    </message>
    <message>
      <source>Paid so far:</source>
      <translation>المدفوع حتى الآن:</translation>
    </message>
    <message>
      <source>Closed at %1 (UTC)</source>
      <translation>أُقفل في %1 بتوقيت غرينتش</translation>
    </message>
    <message>
      <source>The Hijri dates follow the tabular Islamic calendar, which can differ by a day or two from the month announced by the sighting of the moon.</source>
      <translation>تتبع التواريخ الهجرية التقويم الهجري الحسابي، وقد تختلف بيوم أو يومين عن الشهر المعلن برؤية الهلال.</translation>
    </message>
  </context>
  <context>
    <name>ZakahStatusPanel</name>
    <message>
      <source>1 day</source>
      <translation>يوم واحد</translation>
    </message>
    <message numerus="yes">
      <source>%n days</source>
      <translation>
        <numerusform>%n يوم</numerusform>
        <numerusform>يوم واحد</numerusform>
        <numerusform>يومان</numerusform>
        <numerusform>%n أيام</numerusform>
        <numerusform>%n يومًا</numerusform>
        <numerusform>%n يوم</numerusform>
      </translation>
    </message>
    <message>
      <source>Zakah year: the stored start date is not valid</source>
      <translation>الحول: تاريخ البدء المحفوظ غير صالح</translation>
    </message>
    <message>
      <source>today</source>
      <translation>أي اليوم</translation>
    </message>
    <message>
      <source>Zakah year: due on %1 (%2), %3</source>
      <translation>الحول: تجب الزكاة في %1 (%2)، %3</translation>
    </message>
    <message>
      <source>Gold price: date unknown; update it in Settings</source>
      <translation>سعر الذهب: تاريخه غير معروف؛ حدّثه من الإعدادات</translation>
    </message>
    <message>
      <source>Gold price of %1</source>
      <translation>سعر الذهب بتاريخ %1</translation>
    </message>
    <message>
      <source>%1: %2 old; update it in Settings</source>
      <translation>%1: عمر السعر %2؛ حدّثه من الإعدادات</translation>
    </message>
    <message>
      <source>Zakah year: %1</source>
      <translation>الحول: %1</translation>
    </message>
    <message>
      <source>Zakah year: the stored start date %1 is after today; correct it in Settings</source>
      <translation>الحول: تاريخ البدء المحفوظ %1 بعد اليوم؛ صحّحه من الإعدادات</translation>
    </message>
    <message>
      <source>Gold price: its date %1 is in the future; update it in Settings</source>
      <translation>سعر الذهب: تاريخه %1 في المستقبل؛ حدّثه من الإعدادات</translation>
    </message>
    <message>
      <source>in 1 day</source>
      <translation>غدًا</translation>
    </message>
    <message numerus="yes">
      <source>in %n days</source>
      <translation>
        <numerusform>بعد %n يوم</numerusform>
        <numerusform>غدًا</numerusform>
        <numerusform>بعد يومين</numerusform>
        <numerusform>بعد %n أيام</numerusform>
        <numerusform>بعد %n يومًا</numerusform>
        <numerusform>بعد %n يوم</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::AboutDialog</name>
    <message>
      <source>V %1</source>
      <translation>الإصدار %1</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::ChartProgressDialog</name>
    <message>
      <source>1 byte received</source>
      <translation>استُلم 1 بايت</translation>
    </message>
    <message>
      <source>%1 bytes received</source>
      <translation>استُلم %1 بايت</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::HoldingsModel</name>
    <message>
      <source>gram</source>
      <translation>غم</translation>
    </message>
    <message>
      <source>msqal</source>
      <translation>مثقال</translation>
    </message>
    <message>
      <source>lira coins</source>
      <translation>ليرة ذهبية</translation>
    </message>
    <message>
      <source>kept</source>
      <translation>ذهب مدّخر</translation>
    </message>
    <message>
      <source>worn jewellery</source>
      <translation>حُليّ ملبوسة</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>الوصف</translation>
    </message>
    <message>
      <source>Weight</source>
      <translation>الوزن</translation>
    </message>
    <message>
      <source>Unit</source>
      <translation>الوحدة</translation>
    </message>
    <message>
      <source>Grade</source>
      <translation>العيار</translation>
    </message>
    <message>
      <source>Kind</source>
      <translation>النوع</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::MainWindow</name>
    <message>
      <source>&amp;Language</source>
      <translation>&amp;اللغة</translation>
    </message>
    <message>
      <source>Digits: ٠١٢٣</source>
      <translation>الأرقام: ٠١٢٣</translation>
    </message>
    <message>
      <source>Digits: 0123</source>
      <translation>الأرقام: 0123</translation>
    </message>
    <message>
      <source>Default Data Not Installed</source>
      <translation>البيانات الافتراضية غير مثبتة</translation>
    </message>
    <message>
      <source>Before we start we should install the default data.</source>
      <translation>قبل أن نبدأ يجب تثبيت البيانات الافتراضية.</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::MyGoldWindow</name>
    <message numerus="yes">
      <source>Remove %n selected item(s)?</source>
      <translation>
        <numerusform>حذف %n قطعة محددة؟</numerusform>
        <numerusform>حذف القطعة المحددة؟</numerusform>
        <numerusform>حذف القطعتين المحددتين؟</numerusform>
        <numerusform>حذف %n قطع محددة؟</numerusform>
        <numerusform>حذف %n قطعة محددة؟</numerusform>
        <numerusform>حذف %n قطعة محددة؟</numerusform>
      </translation>
    </message>
    <message>
      <source>Zakah in msqal of grade %1:</source>
      <translation>الزكاة بالمثقال عيار %1:</translation>
    </message>
    <message>
      <source>Zakah in msqal:</source>
      <translation>الزكاة بالمثقال:</translation>
    </message>
    <message>
      <source>Worn jewellery is counted in the total.</source>
      <translation>الحُليّ الملبوسة تُحسب في المجموع.</translation>
    </message>
    <message>
      <source>Worn jewellery is exempt: it is not counted.</source>
      <translation>الحُليّ الملبوسة مُعفاة: لا تُحسب.</translation>
    </message>
    <message>
      <source>No total: %1</source>
      <translation>تعذّر حساب المجموع: %1</translation>
    </message>
    <message>
      <source>due</source>
      <translation>واجبة</translation>
    </message>
    <message>
      <source>not due (below the nisab)</source>
      <translation>غير واجبة (دون النصاب)</translation>
    </message>
    <message>
      <source>My gold cannot be opened.</source>
      <translation>تعذر فتح «ذهبي».</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::PriceChartWindow</name>
    <message>
      <source>Data Imported from %1</source>
      <translation>البيانات مأخوذة من %1</translation>
    </message>
    <message>
      <source>Gold Price (Saved)</source>
      <translation>سعر الذهب (محفوظ)</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::PriceHistoryPlot</name>
    <message>
      <source>A zakah statement was closed on this day</source>
      <translation>أُقفل كشف زكاة في هذا اليوم</translation>
    </message>
    <message>
      <source>No prices in this span</source>
      <translation>لا أسعار في هذه المدة</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::PriceHistoryWindow</name>
    <message>
      <source>Date</source>
      <translation>التاريخ</translation>
    </message>
    <message>
      <source>Gold ($ per gram)</source>
      <translation>الذهب ($ للغرام)</translation>
    </message>
    <message>
      <source>Dollar (dinars)</source>
      <translation>الدولار (د.ع)</translation>
    </message>
    <message>
      <source>Addition ($ per msqal)</source>
      <translation>ربح التاجر ($ للمثقال)</translation>
    </message>
    <message>
      <source>Msqal of grade %1 (dinars)</source>
      <translation>مثقال عيار %1 (د.ع)</translation>
    </message>
    <message>
      <source>Msqal of grade %1 ($)</source>
      <translation>مثقال عيار %1 ($)</translation>
    </message>
    <message>
      <source>The price history cannot be opened.</source>
      <translation>تعذر فتح سجل الأسعار.</translation>
    </message>
    <message>
      <source>Price history</source>
      <translation>سجل الأسعار</translation>
    </message>
    <message>
      <source>&amp;Grade:</source>
      <translation>العيا&amp;ر:</translation>
    </message>
    <message>
      <source>&amp;Currency:</source>
      <translation>&amp;العملة:</translation>
    </message>
    <message>
      <source>Dollars</source>
      <translation>الدولار</translation>
    </message>
    <message>
      <source>Dinars</source>
      <translation>الدينار</translation>
    </message>
    <message>
      <source>&amp;Span:</source>
      <translation>المد&amp;ة:</translation>
    </message>
    <message>
      <source>A month</source>
      <translation>شهر</translation>
    </message>
    <message>
      <source>A year</source>
      <translation>سنة</translation>
    </message>
    <message>
      <source>All</source>
      <translation>الكل</translation>
    </message>
    <message>
      <source>&amp;Hijri month names</source>
      <translation>&amp;أسماء الأشهر الهجرية</translation>
    </message>
    <message>
      <source>&amp;Add a price for a day…</source>
      <translation>&amp;إضافة سعر…</translation>
    </message>
    <message>
      <source>&amp;Remove selected</source>
      <translation>حذ&amp;ف المحدد</translation>
    </message>
    <message>
      <source>&amp;Import CSV…</source>
      <translation>استيرا&amp;د CSV…</translation>
    </message>
    <message>
      <source>&amp;Export CSV…</source>
      <translation>تصدير &amp;CSV…</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>إغلاق</translation>
    </message>
    <message>
      <source>The msqal prices cannot be worked out.</source>
      <translation>تعذر حساب أسعار المثقال.</translation>
    </message>
    <message>
      <source>Add a price for a day</source>
      <translation>إضافة سعر ليوم</translation>
    </message>
    <message>
      <source>Day:</source>
      <translation>اليوم:</translation>
    </message>
    <message>
      <source>Gold price ($ per gram of pure gold):</source>
      <translation>سعر غرام الذهب الخالص ($):</translation>
    </message>
    <message>
      <source>Dollar price (dinars):</source>
      <translation>سعر الدولار بالدينار:</translation>
    </message>
    <message>
      <source>Addition ($ per msqal):</source>
      <translation>ربح التاجر لكل مثقال ($):</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>إضافة</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>إلغاء</translation>
    </message>
    <message>
      <source>Select the prices to remove in the table first.</source>
      <translation>حدد في الجدول الأسعار التي تريد حذفها أولًا.</translation>
    </message>
    <message numerus="yes">
      <source>Remove the selected prices (%n)? This cannot be undone.</source>
      <translation>
        <numerusform>هل تحذف الأسعار المحددة؟ لا يمكن التراجع عن ذلك.</numerusform>
        <numerusform>هل تحذف السعر المحدد؟ لا يمكن التراجع عن ذلك.</numerusform>
        <numerusform>هل تحذف السعرين المحددين؟ لا يمكن التراجع عن ذلك.</numerusform>
        <numerusform>هل تحذف الأسعار المحددة (%n أسعار)؟ لا يمكن التراجع عن ذلك.</numerusform>
        <numerusform>هل تحذف الأسعار المحددة (%n سعرًا)؟ لا يمكن التراجع عن ذلك.</numerusform>
        <numerusform>هل تحذف الأسعار المحددة (%n سعر)؟ لا يمكن التراجع عن ذلك.</numerusform>
      </translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>حذف</translation>
    </message>
    <message>
      <source>No price was imported from %1.</source>
      <translation>لم يُستورد أي سعر من %1.</translation>
    </message>
    <message numerus="yes">
      <source>Prices imported: %n</source>
      <translation>
        <numerusform>لم يُستورد أي سعر</numerusform>
        <numerusform>استُورد سعر واحد</numerusform>
        <numerusform>استُورد سعران</numerusform>
        <numerusform>استُوردت %n أسعار</numerusform>
        <numerusform>استُورد %n سعرًا</numerusform>
        <numerusform>استُورد %n سعر</numerusform>
      </translation>
    </message>
    <message>
      <source>The prices could not be exported.</source>
      <translation>تعذر تصدير الأسعار.</translation>
    </message>
    <message>
      <source>Import prices</source>
      <translation>استيراد الأسعار</translation>
    </message>
    <message>
      <source>CSV files (*.csv);;All files (*)</source>
      <translation>ملفات CSV (*.csv);;كل الملفات (*)</translation>
    </message>
    <message>
      <source>Export prices</source>
      <translation>تصدير الأسعار</translation>
    </message>
    <message>
      <source>No price was removed.</source>
      <translation>لم يُحذف أي سعر.</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::ZakahSettingsGroup</name>
    <message>
      <source>Zakah</source>
      <translation>الزكاة</translation>
    </message>
    <message>
      <source>Zakah year started on</source>
      <translation>بدأ الحول في</translation>
    </message>
    <message>
      <source>Nisab (grams of pure gold)</source>
      <translation>النصاب (غرام ذهب خالص)</translation>
    </message>
    <message>
      <source>The Hijri date follows the tabular Islamic calendar, which can differ by a day or two from the month announced by the sighting of the moon.</source>
      <translation>يتبع التاريخ الهجري التقويم الهجري الحسابي، وقد يختلف بيوم أو يومين عن الشهر المعلن برؤية الهلال.</translation>
    </message>
    <message>
      <source>The nisab must be a number of grams of pure gold from 1 to 100000, not '%1'. Nothing was saved.</source>
      <translation>يجب أن يكون النصاب عدد غرامات ذهب خالص من 1 إلى 100000، لا «%1». لم يُحفظ شيء.</translation>
    </message>
    <message>
      <source>The start of the zakah year must be between %1 and %2, not %3. Nothing was saved.</source>
      <translation>يجب أن يقع تاريخ بدء الحول بين %1 و%2، لا %3. لم يُحفظ شيء.</translation>
    </message>
    <message>
      <source>The start of the zakah year, %1, is after today: a zakah year cannot start in the future. Nothing was saved.</source>
      <translation>تاريخ بدء الحول %1 بعد اليوم: لا يمكن أن يبدأ الحول في المستقبل. لم يُحفظ شيء.</translation>
    </message>
    <message>
      <source>Hijri date adjustment (days)</source>
      <translation>تعديل التاريخ الهجري (بالأيام)</translation>
    </message>
    <message>
      <source>+1 begins each Hijri month one day earlier than the tabular calendar, -1 one day later: set it when the month announced where you live differs.</source>
      <translation>+1 يبدأ كل شهر هجري قبل التقويم الحسابي بيوم، و-1 بعده بيوم: اضبطه إذا اختلف الشهر المعلن حيث تقيم.</translation>
    </message>
    <message>
      <source>Worn jewellery</source>
      <translation>الحُليّ الملبوسة</translation>
    </message>
    <message>
      <source>Counted</source>
      <translation>تُحسب</translation>
    </message>
    <message>
      <source>Exempt</source>
      <translation>مُعفاة</translation>
    </message>
    <message>
      <source>The Hanafi school counts jewellery worn in use.</source>
      <translation>يحسبها المذهب الحنفي في الزكاة.</translation>
    </message>
    <message>
      <source>Most other schools exempt jewellery in permissible use.</source>
      <translation>وتعفي أكثر المذاهب الأخرى الحُليّ المستعملة استعمالًا مباحًا.</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::ZakahStatusPanel</name>
    <message>
      <source>The Hijri dates follow the tabular Islamic calendar, which can differ by a day or two from the month announced by the sighting of the moon.</source>
      <translation>تتبع التواريخ الهجرية التقويم الهجري الحسابي، وقد تختلف بيوم أو يومين عن الشهر المعلن برؤية الهلال.</translation>
    </message>
    <message>
      <source>The nisab cannot be checked: %1</source>
      <translation>تعذر التحقق من النصاب: %1</translation>
    </message>
  </context>
  <context>
    <name>myrtavo::ui::ZakahYearsWindow</name>
    <message>
      <source>Cancel</source>
      <translation>إلغاء</translation>
    </message>
    <message>
      <source>Zakah years</source>
      <translation>سنوات الزكاة</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>التاريخ</translation>
    </message>
    <message>
      <source>Hijri date</source>
      <translation>التاريخ الهجري</translation>
    </message>
    <message>
      <source>Pure gold (g)</source>
      <translation>الذهب الخالص (غم)</translation>
    </message>
    <message>
      <source>Zakah is due</source>
      <translation>تجب الزكاة</translation>
    </message>
    <message>
      <source>Zakah ($)</source>
      <translation>الزكاة ($)</translation>
    </message>
    <message>
      <source>Zakah (IQD)</source>
      <translation>الزكاة (د.ع)</translation>
    </message>
    <message>
      <source>Paid so far</source>
      <translation>المدفوع حتى الآن</translation>
    </message>
    <message>
      <source>&amp;Close the zakah year…</source>
      <translation>&amp;إقفال الحول…</translation>
    </message>
    <message>
      <source>&amp;Record a payment…</source>
      <translation>تسجيل &amp;دفعة…</translation>
    </message>
    <message>
      <source>&amp;Export CSV…</source>
      <translation>تصدير &amp;CSV…</translation>
    </message>
    <message>
      <source>Save as &amp;PDF…</source>
      <translation>حفظ بصيغة &amp;PDF…</translation>
    </message>
    <message>
      <source>Pr&amp;int…</source>
      <translation>طباعة &amp;الكشف…</translation>
    </message>
    <message>
      <source>&amp;Back</source>
      <translation>&amp;رجوع</translation>
    </message>
    <message>
      <source>Choose a year to see its statement.</source>
      <translation>اختر حولًا لعرض كشفه.</translation>
    </message>
    <message>
      <source>No zakah year has been closed yet.</source>
      <translation>لم يُقفل أي حول بعد.</translation>
    </message>
    <message>
      <source>Close the zakah year</source>
      <translation>إقفال الحول</translation>
    </message>
    <message>
      <source>The statement of the day keeps the items, the prices of the settings and the figures as they are now; later changes never alter it.</source>
      <translation>يحفظ كشف هذا اليوم القطع وأسعار الإعدادات والأرقام كما هي الآن، ولا يغيّره أي تعديل لاحق.</translation>
    </message>
    <message>
      <source>Day the zakah year closes:</source>
      <translation>يوم إقفال الحول:</translation>
    </message>
    <message>
      <source>Close the year</source>
      <translation>أقفل الحول</translation>
    </message>
    <message>
      <source>The zakah year was already closed on %1. Close it again, with a second statement for that day?</source>
      <translation>أُقفل الحول في %1 من قبل. هل تقفله مرة أخرى بكشف ثانٍ لذلك اليوم؟</translation>
    </message>
    <message>
      <source>Payment on the zakah year of %1</source>
      <translation>دفعة من زكاة حول %1</translation>
    </message>
    <message>
      <source>US dollars</source>
      <translation>الدولار الأمريكي</translation>
    </message>
    <message>
      <source>Iraqi dinars</source>
      <translation>الدينار العراقي</translation>
    </message>
    <message>
      <source>Amount paid:</source>
      <translation>المبلغ المدفوع:</translation>
    </message>
    <message>
      <source>Currency:</source>
      <translation>العملة:</translation>
    </message>
    <message>
      <source>Date paid:</source>
      <translation>تاريخ الدفع:</translation>
    </message>
    <message>
      <source>Note:</source>
      <translation>ملاحظة:</translation>
    </message>
    <message>
      <source>Record</source>
      <translation>سجّل</translation>
    </message>
    <message>
      <source>Export CSV</source>
      <translation>تصدير CSV</translation>
    </message>
    <message>
      <source>CSV files (*.csv)</source>
      <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
      <source>Save as PDF</source>
      <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
      <source>PDF files (*.pdf)</source>
      <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
      <source>The zakah years cannot be opened.</source>
      <translation>تعذر فتح سنوات الزكاة.</translation>
    </message>
  </context>
</TS>
