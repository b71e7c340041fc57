<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Cli</name>
    <message>
        <source>cannot find the tray program at %1</source>
        <translation>программа для системного лотка не найдена: %1</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>не удалось создать %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>autostart on: %1</source>
        <translation>автозапуск включён: %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>не удалось удалить %1</translation>
    </message>
    <message>
        <source>autostart off</source>
        <translation>автозапуск выключен</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>неизвестный аргумент «%1»</translation>
    </message>
    <message>
        <source>Start the tray program with the desktop session</source>
        <translation>Запускать программу вместе с сеансом</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 принимает ШИРИНАxВЫСОТА, каждое от 1 до 32767, всего не больше %2 пикселей</translation>
    </message>
    <message>
        <source>unknown locale &apos;%1&apos;</source>
        <translation>неизвестный язык «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>the output file must end in .bmp or .png</source>
        <translation>имя выходного файла должно оканчиваться на .bmp или .png</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Compose the calendar wallpaper of a picture</source>
        <translation>Создать обои с календарём из картинки</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture</source>
        <translation>Недостаточно памяти для картинки %1 x %2</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>для параметра «%1» нужно имя файла</translation>
    </message>
    <message>
        <source>Decode a picture and write it as PNG</source>
        <translation>Декодировать картинку и записать как PNG</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message>
        <source>Show how the wallpaper is set here, or set FILE</source>
        <translation>Показать, как здесь ставятся обои, или поставить FILE</translation>
    </message>
    <message>
        <source>no such directory &apos;%1&apos;</source>
        <translation>нет каталога «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>«%1» — не каталог</translation>
    </message>
    <message>
        <source>cannot read the directory &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать каталог «%1»: %2</translation>
    </message>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>нет картинок в «%1»</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>обои установлены, но файл настроек %1 записать не удалось</translation>
    </message>
    <message>
        <source>Install a picture as the calendar wallpaper</source>
        <translation>Поставить картинку обоями с календарём</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper</source>
        <translation>Поставить случайную картинку коллекции обоями с календарём</translation>
    </message>
    <message>
        <source>Decode a picture and resample it</source>
        <translation>Декодировать картинку и изменить её размер</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli %1 --help&apos;.</source>
        <translation>Попробуйте «pellucarion-diri-cli %1 --help».</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli COMMAND [ARGS...]
Calendar wallpapers from the command line, with the same code as the tray program.

Commands:
</source>
        <translation>Использование: pellucarion-diri-cli COMMAND [ARGS...]
Обои с календарём из командной строки, тем же кодом, что и в программе для системного лотка.

Команды:
</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli --help&apos;.</source>
        <translation>Попробуйте «pellucarion-diri-cli --help».</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the option&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 принимает %2 или %3</translation>
    </message>
    <message>
        <source>Starts the tray program; it ignores arguments it does not know.</source>
        <translation>Запускает программу в системном лотке; незнакомые аргументы она пропускает.</translation>
    </message>
    <message>
        <source>the start with the desktop session: without a notification area the window stays hidden (the autostart entry passes it)</source>
        <translation>запуск вместе с сеансом: без системного лотка окно остаётся скрытым (его передаёт запись автозапуска)</translation>
    </message>
    <message>
        <source>show the options window, the running copy&apos;s when one runs</source>
        <translation>показать окно параметров, окно уже запущенной копии, если она есть</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>показать версию</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>показать эту справку</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD</source>
        <translation>%1 принимает дату в виде YYYY-MM-DD</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a directory name</source>
        <translation>для параметра «%1» нужно имя папки</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>для %1 нужно имя</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>для параметра «%1» нужно значение</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>«%1» — не размер ШИРИНАxВЫСОТА, каждое от 1 до 32767, всего не больше %2 пикселей</translation>
    </message>
    <message>
        <source>no %1 given</source>
        <extracomment>%1 is the argument&apos;s name as the usage line shows it (PICTURE)</extracomment>
        <translation>не указан %1</translation>
    </message>
    <message>
        <source>no arguments are taken (&apos;%1&apos;)</source>
        <translation>аргументы не принимаются («%1»)</translation>
    </message>
    <message>
        <source>too many arguments (&apos;%1&apos;)</source>
        <translation>слишком много аргументов («%1»)</translation>
    </message>
    <message>
        <source>the option --%1 %2 is missing</source>
        <translation>не указан параметр --%1 %2</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>The desktop keeps the calendar wallpaper; &apos;pellucarion-diri-cli restore&apos; gives it back its own.</source>
        <translation>Обои с календарём остаются на рабочем столе; «pellucarion-diri-cli restore» вернёт его собственные.</translation>
    </message>
    <message>
        <source>The entry is %1
</source>
        <translation>Запись: %1
</translation>
    </message>
    <message>
        <source>Starts the tray program with the desktop session (on), or no longer (off); status prints
which of the two is the case.</source>
        <translation>Запускать программу в системном лотке вместе с сеансом (on) или больше не запускать (off);
status показывает, что из двух сейчас действует.</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>all monitors</source>
        <translation>все мониторы</translation>
    </message>
    <message>
        <source>--monitors composes at the monitors&apos; own sizes: no --size or --screen</source>
        <translation>--monitors создаёт обои по размерам самих мониторов: без --size и --screen</translation>
    </message>
    <message>
        <source>--calendar-monitors goes with --monitors</source>
        <translation>--calendar-monitors используется вместе с --monitors</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>не удалось закодировать PNG</translation>
    </message>
    <message>
        <source>where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG; with --monitors the directory</source>
        <translation>куда записать: 24-битный BMP (.bmp), как его ставит программа, или PNG; с --monitors — папка</translation>
    </message>
    <message>
        <source>size of the wallpaper (default: the screen size)</source>
        <translation>размер обоев (по умолчанию: размер экрана)</translation>
    </message>
    <message>
        <source>the screen size the layout assumes (default: the primary screen in device pixels; 1920x1080 without a display)</source>
        <translation>размер экрана для раскладки (по умолчанию: основной экран в физических пикселях; 1920x1080 без дисплея)</translation>
    </message>
    <message>
        <source>stretch the picture over the whole wallpaper (default)</source>
        <translation>растянуть картинку на все обои (по умолчанию)</translation>
    </message>
    <message>
        <source>centre it unscaled (scaled down when --size differs from --screen)</source>
        <translation>поместить в центр без масштабирования (уменьшить, если --size не равен --screen)</translation>
    </message>
    <message>
        <source>the day the calendar shows as today (default: today)</source>
        <translation>день, который календарь покажет как сегодняшний (по умолчанию: сегодня)</translation>
    </message>
    <message>
        <source>month and weekday names, e.g. de_DE (default: the user&apos;s locale)</source>
        <translation>названия месяцев и дней, например ru_RU (по умолчанию: язык пользователя)</translation>
    </message>
    <message>
        <source>a wallpaper for every monitor, into the files install would write (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others, Pellucarion-all.bmp where the desktop spans one picture) in the directory given by -o</source>
        <translation>обои для каждого монитора, в те файлы, что записал бы install (Pellucarion.bmp для основного, Pellucarion-NAME.bmp для остальных, Pellucarion-all.bmp, где рабочий стол растягивает одну картинку на все), в папку, заданную -o</translation>
    </message>
    <message>
        <source>with --monitors: the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>с --monitors: календарь на основном мониторе или на каждом (по умолчанию: настройка CalendarMonitors, иначе primary)</translation>
    </message>
    <message>
        <source>Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.</source>
        <translation>Создаёт обои с календарём из PICTURE: картинка подогнана под обои, затемнена под
календарём, а сверху нарисован месяц.</translation>
    </message>
    <message>
        <source>the PNG to write (required)</source>
        <translation>PNG для записи (обязательно)</translation>
    </message>
    <message>
        <source>Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.</source>
        <translation>Декодирует PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, превью EPS или PCX, по содержимому)
и записывает её как 8-битный RGBA PNG.</translation>
    </message>
    <message>
        <source>Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.</source>
        <translation>Без FILE: показать, каким способом на этом рабочем столе ставятся обои.
С FILE: сделать FILE (файл картинки как есть) обоями рабочего стола этим способом.
Настройка WallpaperCommand в ~/.config/Brastelmark Group/Pellucarion Diri.conf,
программа и её аргументы с %f вместо файла, важнее любого рабочего стола.</translation>
    </message>
    <message>
        <source>Say why the wallpaper does or does not change</source>
        <translation>Объяснить, почему обои меняются или не меняются</translation>
    </message>
    <message>
        <source>Prints the desktop backend and why it was chosen, the monitors, whether the tray program
runs (and its state, over the session bus), whether the settings and wallpaper files are
valid, and what the desktop shows now, saying whether it is the calendar wallpaper.
Exit status 0 when all is well; 1 with the first problem and its fix on stderr.</source>
        <translation>Показывает способ установки обоев и почему он выбран, мониторы, запущена ли программа в системном
лотке (и её состояние через сеансовую шину), в порядке ли файлы настроек и обоев и что сейчас
показывает рабочий стол — обои с календарём или нет.
Код возврата 0, если всё в порядке; 1 с первой проблемой и способом её исправить в stderr.</translation>
    </message>
    <message>
        <source>stretch the picture to the screen</source>
        <translation>растянуть картинку на экран</translation>
    </message>
    <message>
        <source>centre it unscaled (default: the saved setting, stretch when none)</source>
        <translation>поместить в центр без растягивания (по умолчанию: сохранённая настройка, иначе растянуть)</translation>
    </message>
    <message>
        <source>compose one wallpaper at this size instead of the monitors&apos; own</source>
        <translation>создать одни обои этого размера вместо размеров мониторов</translation>
    </message>
    <message>
        <source>the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>календарь на основном мониторе или на каждом (по умолчанию: настройка CalendarMonitors, иначе primary)</translation>
    </message>
    <message>
        <source>print the installed picture, and say on stderr what is done</source>
        <translation>вывести установленную картинку и сообщать в stderr, что делается</translation>
    </message>
    <message>
        <source>When the tray program runs, it makes the wallpaper (with its own settings) and keeps it;
otherwise this command does it alone: the wallpaper is composed at the primary screen&apos;s
size with today&apos;s calendar, written to Pellucarion.bmp in the program&apos;s data directory,
and set on the desktop; the settings file then records the picture and today&apos;s date.
With several monitors each gets its own wallpaper at its own size, the others&apos; files
beside Pellucarion.bmp named after them (see the monitors command). --stretch,
--no-stretch, --screen, --calendar-monitors and the calendar flags make the command
work alone in any case; a running tray program then reads the settings file again.

The calendar flags count for this installation only; without them the calendar is as
saved in Pellucarion Diri.conf, where the tray program&apos;s Calendar options window keeps it.

Exit status: 0 installed, 1 the installation failed, 2 usage error.</source>
        <translation>Если программа в системном лотке запущена, обои делает она (со своими настройками) и оставляет их
у себя; иначе команда делает это сама: обои создаются по размеру основного экрана с сегодняшним
календарём, записываются в Pellucarion.bmp в папке данных программы и ставятся на рабочий стол;
затем в файл настроек записываются картинка и сегодняшняя дата. При нескольких мониторах каждый
получает свои обои своего размера, файлы остальных лежат рядом с Pellucarion.bmp под их именами
(см. команду monitors). С --stretch, --no-stretch, --screen, --calendar-monitors и флагами
календаря команда всегда работает сама; запущенная программа затем заново читает файл настроек.

Флаги календаря действуют только для этой установки; без них календарь такой, как сохранён в
Pellucarion Diri.conf, где его хранит окно «Параметры календаря» программы.

Код возврата: 0 установлено, 1 установка не удалась, 2 ошибка вызова.</translation>
    </message>
    <message>
        <source>Cannot make a wallpaper of %1: the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>Не удалось сделать обои из %1: папка коллекции не отвечает (она на сетевом диске, который пропал?)</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>нечего перерисовывать: текущей картинки больше нет, а в «%1» нет картинок</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the tray program did not read the settings file again: %1</source>
        <translation>обои установлены, но программа в системном лотке не перечитала файл настроек: %1</translation>
    </message>
    <message>
        <source>Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.</source>
        <translation>Ставит PICTURE обоями с календарём, как кнопка «Установить» в программе.</translation>
    </message>
    <message>
        <source>List the monitors and the wallpaper file of each</source>
        <translation>Показать мониторы и файл обоев каждого</translation>
    </message>
    <message>
        <source>List the monitors as the desktop reports them: name, size in device pixels and
position (WxH+X+Y), scale, which one is primary, and the wallpaper file each gets.
The first line says who reported them (RandR, sway, Plasma, Qt) and the desktop
backend that sets the wallpaper.</source>
        <translation>Показывает мониторы так, как о них сообщает рабочий стол: имя, размер в физических пикселях и
положение (WxH+X+Y), масштаб, какой из них основной, и файл обоев каждого.
Первая строка говорит, кто о них сообщил (RandR, sway, Plasma, Qt) и каким способом
ставятся обои.</translation>
    </message>
    <message>
        <source>Install a random picture of DIRECTORY (default: the collection directory of
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.</source>
        <translation>Ставит случайную картинку из DIRECTORY (по умолчанию: папка коллекции, сохранённая
Pellucarion Diri) обоями с календарём, как это делает смена по времени в программе.</translation>
    </message>
    <message>
        <source>Change to a random picture of the collection, as a timed change does</source>
        <translation>Сменить картинку на случайную из коллекции, как при смене по времени</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper, as the tray
program&apos;s timed change does.</source>
        <translation>Ставит случайную картинку из коллекции обоями с календарём, как это делает смена по времени
в программе.</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again</source>
        <translation>Заново нарисовать сегодняшний календарь на текущей картинке</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again (a random picture of the
collection when the current one is gone), as the tray program does after midnight.</source>
        <translation>Заново рисует сегодняшний календарь на текущей картинке (на случайной из коллекции, если текущей
больше нет), как это делает программа после полуночи.</translation>
    </message>
    <message>
        <source>Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.</source>
        <translation>Декодирует PICTURE, пересчитывает её ровно в ШИРИНА x ВЫСОТА пикселей двухпроходным
билинейным фильтром, как для обоев, и записывает как 8-битный RGBA PNG.</translation>
    </message>
    <message>
        <source>End the tray program and give the desktop its own wallpaper back</source>
        <translation>Завершить программу и вернуть рабочему столу его собственные обои</translation>
    </message>
    <message>
        <source>Ends the running tray program without saving, and gives the desktop back the wallpaper
it showed before Pellucarion Diri first changed it (kept in
$XDG_STATE_HOME/pellucarion-diri/, one file per desktop). On GNOME, Cinnamon, MATE,
KDE Plasma and XFCE. sway, swaybg and the X root window forget the wallpaper at logout,
so nothing is kept there.</source>
        <translation>Завершает запущенную программу без сохранения и возвращает рабочему столу обои, которые он
показывал до первой смены Pellucarion Diri (они хранятся в
$XDG_STATE_HOME/pellucarion-diri/, по файлу на рабочий стол). В GNOME, Cinnamon, MATE,
KDE Plasma и XFCE. sway, swaybg и корневое окно X забывают обои при выходе из сеанса,
поэтому там ничего не хранится.</translation>
    </message>
    <message>
        <source>Show the tray program&apos;s options window (starting it when needed)</source>
        <translation>Показать окно параметров программы (запустив её при необходимости)</translation>
    </message>
    <message>
        <source>Shows the options window of the running tray program; when none runs, starts the
tray program (the one installed beside this tool) with its window shown.</source>
        <translation>Показывает окно параметров запущенной программы; если она не запущена, запускает программу
(установленную рядом с этим инструментом) с открытым окном.</translation>
    </message>
    <message>
        <source>the first column: sunday, monday or locale (the locale&apos;s own first day)</source>
        <translation>первый столбец: sunday, monday или locale (первый день недели языка)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers left of the grid</source>
        <translation>номера недель ISO 8601 слева от сетки</translation>
    </message>
    <message>
        <source>no week numbers</source>
        <translation>без номеров недель</translation>
    </message>
    <message>
        <source>top-right, top-left, bottom-right or bottom-left</source>
        <translation>top-right, top-left, bottom-right или bottom-left</translation>
    </message>
    <message>
        <source>40, 60, 80 or 100 percent of the largest calendar</source>
        <translation>40, 60, 80 или 100 процентов от наибольшего календаря</translation>
    </message>
    <message>
        <source>the coming events beside the calendar: off, titles, or busy (their times only)</source>
        <translation>ближайшие события рядом с календарём: off, titles или busy (только их время)</translation>
    </message>
    <message>
        <source>the agenda looks 1 to 14 days ahead, today the first (default 7)</source>
        <translation>повестка смотрит на 1–14 дней вперёд, начиная с сегодняшнего (по умолчанию: 7)</translation>
    </message>
    <message>
        <source>the agenda takes at most 1 to 12 lines (default 6)</source>
        <translation>повестка занимает не больше 1–12 строк (по умолчанию: 6)</translation>
    </message>
    <message>
        <source>(before COMMAND) say on stderr what is done and why</source>
        <translation>(перед COMMAND) сообщать в stderr, что делается и почему</translation>
    </message>
    <message>
        <source>show this help; COMMAND --help or help COMMAND shows a command&apos;s own</source>
        <translation>показать эту справку; COMMAND --help или help COMMAND покажет справку команды</translation>
    </message>
    <message>
        <source>Show the help of the tool, or of COMMAND</source>
        <translation>Показать справку инструмента или команды COMMAND</translation>
    </message>
    <message>
        <source>Shows the help of the tool, or of COMMAND (the same as COMMAND --help).</source>
        <translation>Показывает справку инструмента или команды COMMAND (то же, что COMMAND --help).</translation>
    </message>
    <message>
        <source>desktop:</source>
        <translation>рабочий стол:</translation>
    </message>
    <message>
        <source>monitors:</source>
        <translation>мониторы:</translation>
    </message>
    <message>
        <source>monitor:</source>
        <translation>монитор:</translation>
    </message>
    <message>
        <source>tray program:</source>
        <translation>программа в лотке:</translation>
    </message>
    <message>
        <source>last error:</source>
        <translation>последняя ошибка:</translation>
    </message>
    <message>
        <source>settings:</source>
        <translation>настройки:</translation>
    </message>
    <message>
        <source>wallpaper:</source>
        <translation>обои:</translation>
    </message>
    <message>
        <source>desktop shows:</source>
        <translation>на рабочем столе:</translation>
    </message>
    <message>
        <source>kept:</source>
        <translation>сохранено:</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>is not a BMP file</source>
        <translation>не является файлом BMP</translation>
    </message>
    <message>
        <source>is cut short (%1 of %2 bytes)</source>
        <translation>обрезан (%1 из %2 байт)</translation>
    </message>
    <message>
        <source>none fits (%1)</source>
        <extracomment>%1 is why (no desktop named, ...)</extracomment>
        <translation>ни один не подходит (%1)</translation>
    </message>
    <message>
        <source>no way to set the wallpaper on this desktop: set WallpaperCommand in %1, for example WallpaperCommand=feh --bg-scale %f.</source>
        <translation>на этом рабочем столе обои установить нечем: задайте WallpaperCommand в %1, например WallpaperCommand=feh --bg-scale %f.</translation>
    </message>
    <message>
        <source>%1, because %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), which stays English; %2 is why</extracomment>
        <translation>%1, причина: %2</translation>
    </message>
    <message>
        <source>no display (the wallpaper is made at 1920x1080)</source>
        <translation>нет дисплея (обои делаются размером 1920x1080)</translation>
    </message>
    <message>
        <source>%1 %2x%3 at %4,%5%6</source>
        <extracomment>%1 monitor name, %2x%3 its size, %4,%5 its position, %6 the &quot; (primary)&quot; below or nothing</extracomment>
        <translation>%1 %2x%3 в точке %4,%5%6</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (основной)</translation>
    </message>
    <message>
        <source>runs%1; policy &quot;%2&quot;; picture %3, installed %4</source>
        <extracomment>%1 is the &quot; (no notification area: ...)&quot; below or nothing, %2 the policy&apos;s caption, %3 a file, %4 a date</extracomment>
        <translation>работает%1; смена «%2»; картинка %3, установлена: %4</translation>
    </message>
    <message>
        <source> (no notification area: reach it with &apos;pellucarion-diri-cli show&apos;)</source>
        <translation> (нет области уведомлений: окно открывает «pellucarion-diri-cli show»)</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <source>the tray program&apos;s last installation failed (%1): fix that, then run &apos;pellucarion-diri-cli redraw&apos;.</source>
        <translation>последняя установка обоев программой в системном лотке не удалась (%1): исправьте это, затем выполните «pellucarion-diri-cli redraw».</translation>
    </message>
    <message>
        <source>runs, but is not on the session bus</source>
        <translation>работает, но не подключена к сеансовой шине</translation>
    </message>
    <message>
        <source>the tray program runs but cannot be reached over the session bus (DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session.</source>
        <translation>программа в системном лотке запущена, но недоступна через сеансовую шину (DBUS_SESSION_BUS_ADDRESS): завершите её из её меню и запустите снова в этом сеансе.</translation>
    </message>
    <message>
        <source>not running (start it: pellucarion-diri; at login: pellucarion-diri-cli autostart on)</source>
        <translation>не запущена (запуск: pellucarion-diri; при входе в систему: pellucarion-diri-cli autostart on)</translation>
    </message>
    <message>
        <source>%1 not written yet (defaults)</source>
        <translation>%1 ещё не записан (значения по умолчанию)</translation>
    </message>
    <message>
        <source>%1 is damaged (%2 bytes)</source>
        <translation>%1 повреждён (%2 байт)</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged: delete it, and the program writes a new one the next time its window is hidden.</source>
        <translation>файл настроек %1 повреждён: удалите его, и программа запишет новый, когда её окно в следующий раз будет скрыто.</translation>
    </message>
    <message>
        <source>%1 valid; picture %2, installed %3</source>
        <translation>%1 в порядке; картинка %2, установлена: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 not made yet</source>
        <translation>%1 ещё не создан</translation>
    </message>
    <message>
        <source>%1 valid, %2x%3</source>
        <translation>%1 в порядке, %2x%3</translation>
    </message>
    <message>
        <source>the wallpaper file %1 %2: run &apos;pellucarion-diri-cli redraw&apos; to make it again.</source>
        <translation>файл обоев %1 %2: выполните «pellucarion-diri-cli redraw», чтобы создать его заново.</translation>
    </message>
    <message>
        <source>nothing that can be read back</source>
        <translation>ничего, что можно прочитать</translation>
    </message>
    <message>
        <source>%1 (ours)</source>
        <translation>%1 (наши)</translation>
    </message>
    <message>
        <source>%1 (not ours)</source>
        <translation>%1 (не наши)</translation>
    </message>
    <message>
        <source>the desktop shows %1 instead of the calendar wallpaper (set behind the program&apos;s back?): run &apos;pellucarion-diri-cli redraw&apos; to set it again.</source>
        <translation>рабочий стол показывает %1 вместо обоев с календарём (их сменили в обход программы?): выполните «pellucarion-diri-cli redraw», чтобы установить их снова.</translation>
    </message>
    <message>
        <source>the desktop&apos;s settings cannot be read (%1): start the desktop&apos;s settings service or run in the desktop session.</source>
        <translation>настройки рабочего стола не читаются (%1): запустите службу настроек рабочего стола или выполните команду в сеансе рабочего стола.</translation>
    </message>
    <message>
        <source>cannot be read back on %1</source>
        <translation>в %1 не читается</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>nothing (the desktop showed the calendar wallpaper already)</source>
        <translation>ничего (рабочий стол уже показывал обои с календарём)</translation>
    </message>
    <message>
        <source>the desktop&apos;s own wallpaper (restore gives it back)</source>
        <translation>собственные обои рабочего стола (restore их вернёт)</translation>
    </message>
    <message>
        <source>all is well</source>
        <translation>всё в порядке</translation>
    </message>
    <message>
        <source>No monitors reported (wallpaper set by %1): one wallpaper of %2x%3</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, none, ...), which stays English; %2x%3 the size</extracomment>
        <translation>Мониторы не сообщены (обои устанавливает %1): одни обои размером %2x%3</translation>
    </message>
    <message>
        <source>Monitors reported by %1 (wallpaper set by %2):</source>
        <extracomment>%1 is who reported them (RandR, sway, Plasma, Qt), %2 the backend&apos;s name (gnome, xfce, ...); both stay English</extracomment>
        <translation>Мониторы по данным %1 (обои устанавливает %2):</translation>
    </message>
    <message>
        <source>all monitors, spanned</source>
        <translation>все мониторы, одним изображением</translation>
    </message>
    <message>
        <source>the tray program did not end; end it from its menu (Exit), then run restore again</source>
        <translation>программа в системном лотке не завершилась; завершите её из её меню (Выход), затем снова выполните restore</translation>
    </message>
    <message>
        <source>tray program ended</source>
        <translation>программа в системном лотке завершена</translation>
    </message>
    <message>
        <source>no desktop whose wallpaper the program sets was found here</source>
        <translation>здесь не найден рабочий стол, обои которого устанавливает программа</translation>
    </message>
    <message>
        <source>nothing to restore on %1: it forgets the wallpaper at logout, so the next login shows its own again</source>
        <extracomment>%1 is the backend&apos;s name (sway, x11, ...), which stays English</extracomment>
        <translation>в %1 нечего возвращать: обои забываются при выходе из сеанса, так что при следующем входе снова будут свои</translation>
    </message>
    <message>
        <source>nothing to restore on %1: the program cannot read what it showed</source>
        <translation>в %1 нечего возвращать: программа не может прочитать, что там было</translation>
    </message>
    <message>
        <source>no wallpaper of %1 was kept (%2): the program has not changed it, or it was restored already</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file it would be kept in</extracomment>
        <translation>обои %1 не сохранены (%2): программа их не меняла, или они уже возвращены</translation>
    </message>
    <message>
        <source>nothing to give back on %1: it showed the calendar wallpaper already when the program first changed it; choose a wallpaper in the desktop&apos;s settings</source>
        <translation>в %1 нечего возвращать: там уже были обои с календарём, когда программа впервые их сменила; выберите обои в настройках рабочего стола</translation>
    </message>
    <message>
        <source>restored the wallpaper of %1</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...)</extracomment>
        <translation>обои %1 возвращены</translation>
    </message>
    <message>
        <source>no tray program runs, and none is installed at %1</source>
        <translation>программа в системном лотке не запущена, и в %1 она не установлена</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>не удалось запустить %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>after a file&apos;s name</comment>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>нельзя использовать: %1</translation>
    </message>
    <message>
        <source>the kept wallpaper cannot be used (%1): restore cannot give the desktop&apos;s own wallpaper back; move the file away.</source>
        <translation>сохранённые обои нельзя использовать (%1): restore не сможет вернуть рабочему столу его обои; уберите этот файл.</translation>
    </message>
    <message>
        <source>the kept wallpaper of %1 cannot be given back, nothing was changed: %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file and what is wrong with it</extracomment>
        <translation>сохранённые обои %1 вернуть нельзя, ничего не изменено: %2</translation>
    </message>
    <message>
        <source>events:</source>
        <translation>события:</translation>
    </message>
    <message>
        <source>the event source %1 cannot be read (%2): fix it or take it out of EventSources in %3.</source>
        <translation>источник событий %1 не читается (%2): исправьте его или уберите из EventSources в %3.</translation>
    </message>
    <message>
        <source>%1: one event</source>
        <extracomment>%1 is an event source (a file or a folder)</extracomment>
        <translation>%1: одно событие</translation>
    </message>
    <message>
        <source>%1: %2 events</source>
        <extracomment>%1 is an event source (a file or a folder), %2 a number other than one</extracomment>
        <translation>%1: событий: %2</translation>
    </message>
    <message>
        <source>%1: and %2 more skipped</source>
        <extracomment>%1 is an event source, %2 how many more events or files were skipped</extracomment>
        <translation>%1: и ещё пропущено: %2</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1</source>
        <extracomment>%1 is the largest number of days</extracomment>
        <translation>--days принимает число дней от 1 до %1</translation>
    </message>
    <message>
        <source>no event sources: give --events FILE or set EventSources in the settings</source>
        <translation>нет источников событий: укажите --events ФАЙЛ или задайте EventSources в настройках</translation>
    </message>
    <message>
        <source>List the occurrences of the events in a window of days</source>
        <translation>Показать повторения событий в окне из нескольких дней</translation>
    </message>
    <message>
        <source>Lists the occurrences of the events of the event sources that overlap the window of N days
from DATE, one a line, sorted by start: START, END and SUMMARY separated by tabs, in local
time as YYYY-MM-DDTHH:MM, or YYYY-MM-DD for all-day events; END is exclusive. The sources
are the --events given, else EventSources in the settings.

A damaged event or file is skipped with a line on stderr and the rest is listed; the exit
status is 1 when a source could not be read at all.</source>
        <translation>Выводит повторения событий из источников событий, пересекающиеся с окном из N дней от DATE, по
одному в строке, по порядку начала: START, END и SUMMARY через табуляцию, в местном времени как
YYYY-MM-DDTHH:MM или YYYY-MM-DD для событий на весь день; END не входит в событие. Источники —
указанные --events, иначе EventSources в настройках.

Повреждённое событие или файл пропускается со строкой в stderr, остальное выводится; код выхода
1, если источник не удалось прочитать совсем.</translation>
    </message>
    <message>
        <source>the first day of the window (default: today)</source>
        <translation>первый день окна (по умолчанию: сегодня)</translation>
    </message>
    <message>
        <source>the number of days of the window (default: 30)</source>
        <translation>число дней окна (по умолчанию: 30)</translation>
    </message>
    <message>
        <source>The calendar flags&apos; defaults: sunday, no week numbers, top-right, 80; the saved
calendar settings and EventSources are not read, so that a script gets the same
picture anywhere.</source>
        <translation>Значения флагов календаря по умолчанию: sunday, без номеров недель, top-right, 80; сохранённые
настройки календаря и EventSources не читаются, чтобы скрипт везде получал одну и ту же
картинку.</translation>
    </message>
    <message>
        <source>--store-secret takes an http, https or webcal address</source>
        <translation>--store-secret принимает адрес http, https или webcal</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>не удаётся прочитать стандартный ввод</translation>
    </message>
    <message>
        <source>the secret store did not keep it: %1</source>
        <extracomment>%1 is the secret store&apos;s own words</extracomment>
        <translation>хранилище паролей его не сохранило: %1</translation>
    </message>
    <message>
        <source>keep the password of ADDRESS (the user name is in it), or its token, read from standard input, in the desktop&apos;s secret store; nothing listed</source>
        <translation>сохранить пароль АДРЕСА (имя пользователя в нём) или его токен, прочитанный со стандартного ввода, в хранилище паролей рабочего стола; ничего не выводится</translation>
    </message>
    <message>
        <source>%1: fetched %2, changed %3</source>
        <extracomment>%1 is a calendar&apos;s address, %2 when it was last fetched, %3 when its copy last changed</extracomment>
        <translation>%1: получено %2, изменено %3</translation>
    </message>
    <message>
        <source>an .ics file, a folder of them, an http, https or webcal address, or eds: (the desktop&apos;s calendars); holidays:SOURCE for holidays; repeatable; replaces EventSources</source>
        <translation>файл .ics, папка таких файлов, адрес http, https или webcal либо eds: (календари рабочего стола); holidays:SOURCE для праздников; можно повторять; заменяет EventSources</translation>
    </message>
    <message>
        <source>calendar:</source>
        <translation>календарь:</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed; the calendar uses its default font</source>
        <extracomment>%1 is the setting&apos;s name, %2 a font family</extracomment>
        <translation>%1: семейство шрифтов «%2» не установлено; календарь рисуется шрифтом по умолчанию</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour as #rrggbb; the calendar uses its own</source>
        <extracomment>%1 is the setting&apos;s name, %2 its value</extracomment>
        <translation>%1: «%2» — не цвет вида #rrggbb; календарь рисуется своим</translation>
    </message>
    <message>
        <source>1, 2 or 3 months: this one and the next ones (default 1)</source>
        <translation>1, 2 или 3 месяца: текущий и следующие (по умолчанию 1)</translation>
    </message>
    <message>
        <source>an installed font family for the calendar (fc-list : family)</source>
        <translation>установленное семейство шрифтов для календаря (fc-list : family)</translation>
    </message>
    <message>
        <source>the colour of the month and year</source>
        <translation>цвет месяца и года</translation>
    </message>
    <message>
        <source>the colour of the weekday names and week numbers</source>
        <translation>цвет дней недели и номеров недель</translation>
    </message>
    <message>
        <source>the colour of the day numbers</source>
        <translation>цвет чисел</translation>
    </message>
    <message>
        <source>the colour of today&apos;s frame</source>
        <translation>цвет рамки сегодняшнего дня</translation>
    </message>
    <message>
        <source>the colour of the holidays&apos; numbers</source>
        <translation>цвет праздничных дней</translation>
    </message>
    <message>
        <source>the colour of the mark under a day with events</source>
        <translation>цвет метки под днём с событиями</translation>
    </message>
    <message>
        <source>%1 takes a colour as #rrggbb, not &apos;%2&apos;</source>
        <translation>%1 принимает цвет вида #rrggbb, а не «%2»</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed</source>
        <translation>%1: семейство шрифтов «%2» не установлено</translation>
    </message>
    <message>
        <source>off, or auto: the box&apos;s shade and the calendar&apos;s colours chosen from the picture so that every text stays legible</source>
        <translation>off или auto: оттенок подложки и цвета календаря подбираются по картинке, чтобы любой текст оставался читаемым</translation>
    </message>
    <message>
        <source>last set:</source>
        <translation>установлены:</translation>
    </message>
    <message>
        <source>an unknown desktop</source>
        <translation>неизвестный рабочий стол</translation>
    </message>
    <message>
        <source>%1, %2 (files reused)</source>
        <extracomment>%1 a date and time, %2 the desktop&apos;s name (X11 root window, sway, ...)</extracomment>
        <translation>%1, %2 (файлы использованы повторно)</translation>
    </message>
    <message>
        <source>%1, %2 (composed)</source>
        <translation>%1, %2 (созданы заново)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>нет записи</translation>
    </message>
    <message>
        <source>for the desktop&apos;s light or dark style: dark darkens the whole picture before the calendar is laid on it (default: light)</source>
        <translation>для светлого или тёмного стиля рабочего стола: тёмный затемняет всё изображение, прежде чем на него ложится календарь (по умолчанию: светлый)</translation>
    </message>
</context>
<context>
    <name>DesktopError</name>
    <message>
        <source>The wallpaper command is empty.</source>
        <translation>Команда для обоев пуста.</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so no command can be given it.</source>
        <translation>Путь к обоям — не допустимый UTF-8, поэтому его нельзя передать команде.</translation>
    </message>
    <message>
        <source>Could not start the wallpaper command %1: %2</source>
        <translation>Не удалось запустить команду для обоев %1: %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 was stopped: the program is ending.</source>
        <translation>Команда для обоев %1 остановлена: программа завершается.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 did not finish within 30 seconds.</source>
        <translation>Команда для обоев %1 не завершилась за 30 секунд.</translation>
    </message>
    <message>
        <source>The wallpaper command %1 crashed. %2</source>
        <translation>Команда для обоев %1 аварийно завершилась. %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 failed (exit status %2). %3</source>
        <translation>Команда для обоев %1 завершилась с ошибкой (код выхода %2). %3</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed.</source>
        <translation>Схема настроек %1 не установлена.</translation>
    </message>
    <message>
        <source>The kept value of %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать сохранённое значение %1: %2</translation>
    </message>
    <message>
        <source>%1 %2 cannot be changed (it may be locked by the administrator).</source>
        <translation>Нельзя изменить %1 %2 (возможно, это заблокировал администратор).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not answer: %1</source>
        <translation>Оболочка KDE Plasma не ответила: %1</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell gave an answer that is not a list of desktops.</source>
        <translation>Оболочка KDE Plasma дала ответ, который не является списком рабочих столов.</translation>
    </message>
    <message>
        <source>XFCE&apos;s settings service (xfconfd) did not answer: %1</source>
        <translation>Служба настроек XFCE (xfconfd) не ответила: %1</translation>
    </message>
    <message>
        <source>XFCE: could not put back %1: %2</source>
        <translation>XFCE: не удалось вернуть %1: %2</translation>
    </message>
    <message>
        <source>No wallpaper backend was chosen.</source>
        <translation>Не выбран способ установки обоев.</translation>
    </message>
    <message>
        <source>No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=%1): set %2 in %3, for example %2=&quot;feh --bg-scale %f&quot;.</source>
        <translation>На этом рабочем столе обои установить нечем (XDG_CURRENT_DESKTOP=%1): задайте %2 в %3, например %2=&quot;feh --bg-scale %f&quot;.</translation>
    </message>
    <message>
        <source>%1 takes one picture for all monitors, and none was made.</source>
        <translation>%1 принимает одну картинку на все мониторы, а она не была сделана.</translation>
    </message>
    <message>
        <source>%1&apos;s settings schema %2 is not installed.</source>
        <translation>Схема настроек %2 для %1 не установлена.</translation>
    </message>
    <message>
        <source>GSettings has no place to keep the wallpaper setting (install dconf-gsettings-backend).</source>
        <translation>GSettings негде хранить настройку обоев (установите dconf-gsettings-backend).</translation>
    </message>
    <message>
        <source>%1 (the path is not valid UTF-8)</source>
        <translation>%1 (путь — не допустимый UTF-8)</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting was not saved: the settings service (dconf) could not be reached over the D-Bus session bus.</source>
        <translation>Настройка обоев %1 не сохранена: служба настроек (dconf) недоступна через сеансовую шину D-Bus.</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting %2 %3 cannot be changed (it may be locked by the administrator).</source>
        <translation>Нельзя изменить настройку обоев %2 %3 в %1 (возможно, её заблокировал администратор).</translation>
    </message>
    <message>
        <source>KDE Plasma: no D-Bus session bus (%1).</source>
        <translation>KDE Plasma: нет сеансовой шины D-Bus (%1).</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not take the wallpaper: %1</source>
        <translation>Оболочка KDE Plasma не приняла обои: %1</translation>
    </message>
    <message>
        <source>sway: could not send the command: %1</source>
        <translation>sway: не удалось отправить команду: %1</translation>
    </message>
    <message>
        <source>sway did not answer within %1 seconds.</source>
        <translation>sway не ответил за %1 с.</translation>
    </message>
    <message>
        <source>sway closed its IPC connection.</source>
        <translation>sway закрыл IPC-соединение.</translation>
    </message>
    <message>
        <source>sway: SWAYSOCK is not set, so sway cannot be reached.</source>
        <translation>sway: переменная SWAYSOCK не задана, поэтому связаться со sway нельзя.</translation>
    </message>
    <message>
        <source>sway: the socket path in SWAYSOCK is too long.</source>
        <translation>sway: путь к сокету в SWAYSOCK слишком длинный.</translation>
    </message>
    <message>
        <source>sway: cannot connect to %1: %2</source>
        <translation>sway: не удаётся подключиться к %1: %2</translation>
    </message>
    <message>
        <source>sway sent an answer that is not sway IPC.</source>
        <translation>sway прислал ответ, который не является sway IPC.</translation>
    </message>
    <message>
        <source>sway sent no result for the wallpaper command.</source>
        <translation>sway не прислал результат команды для обоев.</translation>
    </message>
    <message>
        <source>sway refused the wallpaper: %1</source>
        <translation>sway отказался ставить обои: %1</translation>
    </message>
    <message>
        <source>swaybg is not installed; it draws the wallpaper on this Wayland desktop.</source>
        <translation>swaybg не установлен; на этом рабочем столе Wayland обои рисует он.</translation>
    </message>
    <message>
        <source>swaybg needs a Wayland session (WAYLAND_DISPLAY is not set).</source>
        <translation>swaybg нужен сеанс Wayland (WAYLAND_DISPLAY не задана).</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so swaybg cannot be given it.</source>
        <translation>Путь к обоям — не допустимый UTF-8, поэтому его нельзя передать swaybg.</translation>
    </message>
    <message>
        <source>Could not start swaybg.</source>
        <translation>Не удалось запустить swaybg.</translation>
    </message>
    <message>
        <source>swaybg stopped at once: the compositor may not support it.</source>
        <translation>swaybg сразу остановился: возможно, композитор его не поддерживает.</translation>
    </message>
    <message>
        <source>sway cannot take a wallpaper path with control characters: %1</source>
        <translation>sway не принимает путь к обоям с управляющими символами: %1</translation>
    </message>
    <message>
        <source>sway: the output name %1 cannot be given to sway safely.</source>
        <translation>sway: имя выхода %1 нельзя безопасно передать sway.</translation>
    </message>
    <message>
        <source>sway: an output without a name.</source>
        <translation>sway: выход без имени.</translation>
    </message>
    <message>
        <source>Cannot read the wallpaper file %1: %2</source>
        <translation>Не удаётся прочитать файл обоев %1: %2</translation>
    </message>
    <message>
        <source>The wallpaper file %1 is not a picture that can be shown.</source>
        <translation>Файл обоев %1 — не картинка, которую можно показать.</translation>
    </message>
    <message>
        <source>Cannot open the X display %1.</source>
        <translation>Не удаётся открыть X-дисплей %1.</translation>
    </message>
    <message>
        <source>The X display&apos;s colour format (depth %1) is not supported for the wallpaper.</source>
        <translation>Формат цвета X-дисплея (глубина %1) для обоев не поддерживается.</translation>
    </message>
    <message>
        <source>The X server did not create the wallpaper atoms.</source>
        <translation>X-сервер не создал атомы для обоев.</translation>
    </message>
    <message>
        <source>The X server closed the connection while the wallpaper was set.</source>
        <translation>X-сервер закрыл соединение, пока устанавливались обои.</translation>
    </message>
    <message>
        <source>XFCE: the wallpaper path is not valid UTF-8, xfconf cannot store it.</source>
        <translation>XFCE: путь к обоям — не допустимый UTF-8, xfconf не может его сохранить.</translation>
    </message>
    <message>
        <source>XFCE: no D-Bus session bus (%1).</source>
        <translation>XFCE: нет сеансовой шины D-Bus (%1).</translation>
    </message>
    <message>
        <source>XFCE: no desktop backdrop was found in xfconf and no monitor to make one for.</source>
        <translation>XFCE: в xfconf не найден фон рабочего стола и нет монитора, для которого его создать.</translation>
    </message>
    <message>
        <source>XFCE: could not set %1: %2</source>
        <translation>XFCE: не удалось задать %1: %2</translation>
    </message>
    <message>
        <source>not one of the values the setting takes</source>
        <translation>не из допустимых значений параметра</translation>
    </message>
    <message>
        <source>%1 is missing or not of its kind</source>
        <extracomment>%1 names the part of the kept state that is wrong, such as a settings key</extracomment>
        <translation>%1 отсутствует или не того типа</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>too large to be a kept wallpaper</source>
        <translation>слишком велик для сохранённых обоев</translation>
    </message>
    <message>
        <source>not a kept wallpaper (%1)</source>
        <translation>не сохранённые обои (%1)</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>the WallpaperCommand setting is set</source>
        <translation>задан параметр WallpaperCommand</translation>
    </message>
    <message>
        <source>%1=%2 names it</source>
        <translation>его называет %1=%2</translation>
    </message>
    <message>
        <source>no desktop named; SWAYSOCK is set</source>
        <translation>рабочий стол не назван; задан SWAYSOCK</translation>
    </message>
    <message>
        <source>no desktop named; org.kde.plasmashell is on the session bus</source>
        <translation>рабочий стол не назван; org.kde.plasmashell есть на сеансовой шине</translation>
    </message>
    <message>
        <source>no desktop named; org.xfce.xfdesktop is on the session bus</source>
        <translation>рабочий стол не назван; org.xfce.xfdesktop есть на сеансовой шине</translation>
    </message>
    <message>
        <source>no desktop named; a Wayland display, and swaybg is installed</source>
        <translation>рабочий стол не назван; дисплей Wayland, и swaybg установлен</translation>
    </message>
    <message>
        <source>no desktop named or found running; an X display</source>
        <translation>рабочий стол не назван и не найден запущенным; дисплей X</translation>
    </message>
    <message>
        <source>no desktop named, none found running, no display</source>
        <translation>рабочий стол не назван, запущенных нет, дисплея нет</translation>
    </message>
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>Не удалось открыть папку %1</translation>
    </message>
</context>
<context>
    <name>DriveComboBox</name>
    <message>
        <source>The mounted volumes did not answer (a network drive that is gone?); only / is listed.</source>
        <translation>Подключённые тома не ответили (сетевой диск, которого больше нет?); показан только /.</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>is not an iCalendar file</source>
        <translation>не является файлом iCalendar</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>an event is cut short (no END:VEVENT) and skipped</source>
        <translation>событие оборвано (нет END:VEVENT) и пропущено</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; skipped: %2</source>
        <extracomment>%1 is the event&apos;s summary or UID, %2 why it is skipped</extracomment>
        <translation>событие «%1» пропущено: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его нельзя прочитать</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>у него нет начала (DTSTART)</translation>
    </message>
    <message>
        <source>its start (DTSTART) cannot be read</source>
        <translation>его начало (DTSTART) нельзя прочитать</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>оно заканчивается раньше, чем начинается</translation>
    </message>
    <message>
        <source>its rule (RRULE) cannot be read</source>
        <translation>его правило (RRULE) нельзя прочитать</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: unknown time zone %2, taken as local time</source>
        <extracomment>%1 is the event&apos;s summary, %2 a time zone&apos;s name from the file</extracomment>
        <translation>событие «%1»: неизвестный часовой пояс %2, взято местное время</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>больше %1 МиБ</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; repeats too often: only its first %2 occurrences in the window are kept</source>
        <extracomment>%1 is the event&apos;s summary, %2 the number of occurrences kept</extracomment>
        <translation>событие «%1» повторяется слишком часто: оставлены только первые повторения в окне (%2)</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: its rule (RRULE) cannot be followed, only its first occurrence is kept</source>
        <translation>событие «%1»: его правилу (RRULE) нельзя следовать, оставлено только первое повторение</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>папку нельзя прочитать</translation>
    </message>
    <message>
        <source>only http, https and webcal addresses are read</source>
        <translation>читаются только адреса http, https и webcal</translation>
    </message>
    <message>
        <source>not fetched yet</source>
        <translation>ещё не загружен</translation>
    </message>
    <message>
        <source>cannot be fetched: %1</source>
        <translation>не удаётся загрузить: %1</translation>
    </message>
    <message>
        <source>the last fetch failed (%1); the copy of %2 is used</source>
        <extracomment>%1 is what went wrong (the server&apos;s or the network&apos;s words), %2 when the copy was fetched</extracomment>
        <translation>последняя загрузка не удалась (%1); используется копия от %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars cannot be read: their module cannot be loaded (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>календари рабочего стола не читаются: их модуль не загружается (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) are not running</source>
        <translation>календари рабочего стола (Evolution Data Server) не запущены</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) do not answer (waited %1 seconds)</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>календари рабочего стола (Evolution Data Server) не отвечают (ждали %1 с)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) cannot be reached: %1</source>
        <extracomment>%1 is the service&apos;s own words</extracomment>
        <translation>календари рабочего стола (Evolution Data Server) недоступны: %1</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has none)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for</extracomment>
        <translation>ни один календарь рабочего стола не называется %1 и не имеет такого UID (календарей нет)</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has: %2)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for, %2 the names of the calendars there are</extracomment>
        <translation>ни один календарь рабочего стола не называется %1 и не имеет такого UID (есть: %2)</translation>
    </message>
    <message>
        <source>does not answer (waited %1 seconds)</source>
        <extracomment>of one of the desktop&apos;s calendars; %1 is a number of seconds</extracomment>
        <translation>не отвечает (ждали %1 с)</translation>
    </message>
</context>
<context>
    <name>InstallError</name>
    <message>
        <source>Cannot make a wallpaper of %1: %2</source>
        <translation>Не удалось сделать обои из %1: %2</translation>
    </message>
    <message>
        <source>Cannot save the wallpaper of %1: %2</source>
        <translation>Не удалось сохранить обои из %1: %2</translation>
    </message>
    <message>
        <source>Cannot set the desktop wallpaper: %1</source>
        <translation>Не удалось установить обои рабочего стола: %1</translation>
    </message>
    <message>
        <source>the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>папка коллекции не отвечает (может быть, она на сетевом диске, которого больше нет?)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About / Help</source>
        <translation>О программе / Справка</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Адрес для связи</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Visit Home</source>
        <translation>Перейти на сайт</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Веб-справка</translation>
    </message>
    <message>
        <source>Display Online Help - may be NEWER!</source>
        <translation>Показать справку в сети – она может быть НОВЕЕ!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TFormAddress</name>
    <message>
        <source>Calendar address</source>
        <translation>Адрес календаря</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store, never in the settings.</source>
        <translation>Пароль хранится в хранилище паролей рабочего стола, а не в настройках.</translation>
    </message>
    <message>
        <source>An http, https or webcal address of an iCalendar file.</source>
        <translation>Адрес http, https или webcal файла iCalendar.</translation>
    </message>
</context>
<context>
    <name>TFormCalendar</name>
    <message>
        <source>Week starts on</source>
        <translation>Начало недели</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Как принято в языке</translation>
    </message>
    <message>
        <source>Click for the first day of the week</source>
        <translation>Щёлкните, чтобы выбрать первый день недели</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>Номера недель</translation>
    </message>
    <message>
        <source>Show ISO week numbers</source>
        <translation>Номера недель ISO</translation>
    </message>
    <message>
        <source>Click to switch week numbers</source>
        <translation>Щёлкните, чтобы включить или выключить номера недель</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>Click to move the calendar to the next corner</source>
        <translation>Щёлкните, чтобы перенести календарь в следующий угол</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Click to change the calendar&apos;s size</source>
        <translation>Щёлкните, чтобы изменить размер календаря</translation>
    </message>
    <message>
        <source>Calendar options</source>
        <translation>Параметры календаря</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close Calendar options</source>
        <translation>Закрыть параметры календаря</translation>
    </message>
    <message>
        <source>The setting could not be saved to %1. It stays in effect until the program ends.</source>
        <translation>Не удалось сохранить настройку в %1. Она действует до завершения программы.</translation>
    </message>
    <message>
        <source>Cannot show %1 in the preview: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>Не удаётся показать %1 в предпросмотре: %2</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Повестка</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключена</translation>
    </message>
    <message>
        <source>Event titles</source>
        <translation>С названиями</translation>
    </message>
    <message>
        <source>Days and times only</source>
        <translation>Только дни и время</translation>
    </message>
    <message>
        <source>Click for what the list of coming events beside the calendar shows</source>
        <translation>Щёлкните, чтобы выбрать, что показывает список ближайших событий</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>Дней вперёд</translation>
    </message>
    <message>
        <source>Click for how many days the agenda looks ahead, today the first</source>
        <translation>Щёлкните, чтобы выбрать, на сколько дней вперёд смотрит повестка, начиная с сегодня</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>Файл…</translation>
    </message>
    <message>
        <source>Add an iCalendar file (.ics)</source>
        <translation>Добавить файл iCalendar (.ics)</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Папка…</translation>
    </message>
    <message>
        <source>Add a folder of .ics files, one event a file</source>
        <translation>Добавить папку файлов .ics, по событию в файле</translation>
    </message>
    <message>
        <source>Add address…</source>
        <translation>Адрес…</translation>
    </message>
    <message>
        <source>Add a calendar published at an http, https or webcal address</source>
        <translation>Добавить календарь, опубликованный по адресу http, https или webcal</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Remove the selected calendar from the list</source>
        <translation>Убрать выбранный календарь из списка</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Праздники</translation>
    </message>
    <message>
        <source>Draw the days of the selected calendar as holidays</source>
        <translation>Рисовать дни выбранного календаря как праздники</translation>
    </message>
    <message>
        <source>%1 (holidays)</source>
        <extracomment>A calendar whose days are drawn as holidays; %1 is its file, folder or address.</extracomment>
        <translation>%1 (праздники)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a calendar&apos;s file, folder or address, %2 the first thing wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The calendars could not be saved to %1.</source>
        <translation>Не удалось сохранить календари в %1.</translation>
    </message>
    <message>
        <source>Add a calendar file</source>
        <translation>Добавить файл календаря</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ICS)</source>
        <translation>Файлы iCalendar (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Add a folder of calendar files</source>
        <translation>Добавить папку файлов календаря</translation>
    </message>
    <message>
        <source>Folder of calendar files</source>
        <translation>Папка файлов календаря</translation>
    </message>
    <message>
        <source>This is not an http, https or webcal address.</source>
        <translation>Это не адрес http, https или webcal.</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store: %1</source>
        <extracomment>%1 is the secret store&apos;s own words.</extracomment>
        <translation>Не удалось сохранить пароль в хранилище паролей рабочего стола: %1</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Click for how many months it shows: this one and the next</source>
        <translation>Нажмите, чтобы выбрать число месяцев: текущий и следующие</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>Месяц и год</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>Дни недели</translation>
    </message>
    <message>
        <source>Day numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Today&apos;s frame</source>
        <translation>Рамка сегодняшнего дня</translation>
    </message>
    <message>
        <source>Days with events</source>
        <translation>Дни с событиями</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>The font the calendar is drawn in</source>
        <translation>Шрифт, которым рисуется календарь</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The calendar&apos;s own font, as designed.</extracomment>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Click to choose the colour of: %1</source>
        <translation>Нажмите, чтобы выбрать цвет: %1</translation>
    </message>
    <message>
        <source>Designed colours</source>
        <translation>Исходные цвета</translation>
    </message>
    <message>
        <source>Click to draw the calendar in its own colours again</source>
        <translation>Нажмите, чтобы вернуть календарю его собственные цвета</translation>
    </message>
    <message>
        <source>Legibility</source>
        <translation>Читаемость</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Click to let the picture choose the box&apos;s shade and the colours, so that the calendar stays legible</source>
        <translation>Нажмите, чтобы оттенок подложки и цвета подбирались по картинке и календарь оставался читаемым</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Постоянная</translation>
    </message>
</context>
<context>
    <name>TFormFull</name>
    <message>
        <source>Pellucarion Full</source>
        <extracomment>The window&apos;s name in window lists: the full edition of the program.</extracomment>
        <translation>Полная версия Pellucarion</translation>
    </message>
    <message>
        <source>A few words about full version of Pellucarion...</source>
        <translation>Пара слов о полной версии Pellucarion…</translation>
    </message>
    <message>
        <source>If you like this software, you should try the full version of Pellucarion! Here is a brief list of Pellucarion features:</source>
        <translation>Нравится программа? Попробуйте полную версию Pellucarion! Вот что в ней есть:</translation>
    </message>
    <message>
        <source>- Easy Reminder service
- Customizable calendar font, size, style and position
- Wallpaper management from System Tray
- Larger wallpaper browser</source>
        <extracomment>Four lines of at most 371 pixels each.</extracomment>
        <translation>- Простые напоминания
- Шрифт, размер, стиль и место календаря
- Обои прямо из системного лотка
- Большой обозреватель обоев</translation>
    </message>
    <message>
        <source>Try it now for FREE</source>
        <translation>Попробовать БЕСПЛАТНО</translation>
    </message>
    <message>
        <source>No, later</source>
        <translation>Нет, позже</translation>
    </message>
</context>
<context>
    <name>TFormPreview</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Click to close Preview Window</source>
        <translation>Нажмите, чтобы закрыть просмотр</translation>
    </message>
</context>
<context>
    <name>TFormSelDir</name>
    <message>
        <source>Change motion pictures directory</source>
        <translation>Сменить папку с картинками</translation>
    </message>
    <message>
        <source>Change images collection directory</source>
        <translation>Сменить папку с картинками</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TSBox</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TrayClient</name>
    <message>
        <source>the running tray program did not answer in time</source>
        <translation>запущенная программа в системном лотке не ответила вовремя</translation>
    </message>
    <message>
        <source>the tray program ended before it was done</source>
        <translation>программа в системном лотке завершилась, не закончив работу</translation>
    </message>
</context>
<context>
    <name>TrayServiceAdaptor</name>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>нет картинок в «%1»</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>нечего перерисовывать: текущей картинки больше нет, а в «%1» нет картинок</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>обои установлены, но файл настроек %1 записать не удалось</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an absolute path</source>
        <translation>«%1» — не абсолютный путь</translation>
    </message>
    <message>
        <source>too many requests are waiting; try again when the running ones are done</source>
        <translation>слишком много запросов в очереди; повторите, когда текущие завершатся</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>программа завершается</translation>
    </message>
</context>
<context>
    <name>Twall</name>
    <message>
        <source>Wallpaper</source>
        <translation>Обои</translation>
    </message>
    <message>
        <source>Collection directory</source>
        <translation>Папка коллекции</translation>
    </message>
    <message>
        <source>Image Auto-Change policy</source>
        <translation>Автоматическая смена картинки</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>Растягивание</translation>
    </message>
    <message>
        <source>Available wallpapers:</source>
        <translation>Доступные обои:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Click to browse for directory</source>
        <translation>Нажмите, чтобы выбрать папку</translation>
    </message>
    <message>
        <source>Click to adjust Changing Policy</source>
        <translation>Нажмите, чтобы настроить смену картинки</translation>
    </message>
    <message>
        <source>Stretch wallpaper to fit the screen</source>
        <translation>Растянуть обои на весь экран</translation>
    </message>
    <message>
        <source>Click to switch stretching</source>
        <translation>Нажмите, чтобы включить или выключить растягивание</translation>
    </message>
    <message>
        <source>Get Cool Wallpapers</source>
        <translation>Классные обои</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers from Brastelmark</source>
        <translation>Скачать классные обои с сайта Brastelmark</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview selected image</source>
        <translation>Просмотреть выбранную картинку</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Install selected image</source>
        <translation>Сделать выбранную картинку обоями</translation>
    </message>
    <message>
        <source>Upgrade to Pellucarion Full version!</source>
        <translation>Перейти на полную версию!</translation>
    </message>
    <message>
        <source>Click to know the features of Pellucarion Full</source>
        <translation>Нажмите, чтобы узнать о возможностях Pellucarion Full</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Warning! This will CLOSE Pellucarion!</source>
        <translation>Внимание! Pellucarion будет ЗАКРЫТ!</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>Показать настройки</translation>
    </message>
    <message>
        <source>Upgrade to full version</source>
        <translation>Перейти на полную версию</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Посетить сайт</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers</source>
        <translation>Скачать классные обои</translation>
    </message>
    <message>
        <source>Consult Online Help</source>
        <translation>Открыть справку в сети</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. They stay in effect until the program ends.</source>
        <translation>Не удалось сохранить настройки в %1. Они действуют до завершения программы.</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Скрыть настройки</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>Выберите картинку.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Never Change - Use Current Image</source>
        <translation>Не менять – оставить текущую картинку</translation>
    </message>
    <message>
        <source>Change On Startup</source>
        <translation>Менять при запуске</translation>
    </message>
    <message>
        <source>Change Every 30 min</source>
        <translation>Менять каждые 30 мин</translation>
    </message>
    <message>
        <source>Change Every Hour</source>
        <translation>Менять каждый час</translation>
    </message>
    <message>
        <source>Change Every 6 hours</source>
        <translation>Менять каждые 6 часов</translation>
    </message>
    <message>
        <source>Calendar options…</source>
        <translation>Параметры календаря…</translation>
    </message>
    <message>
        <source>Cannot preview %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>Не удалось показать %1: %2</translation>
    </message>
    <message>
        <source>The collection directory %1 does not answer (is it on a network drive that is gone?). The picture list stays empty until it does.</source>
        <translation>Папка коллекции %1 не отвечает (может быть, она на сетевом диске, которого больше нет?). Список картинок останется пустым, пока она не ответит.</translation>
    </message>
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open this address in a web browser:
%1</source>
        <translation>Не удалось открыть этот адрес в браузере:
%1</translation>
    </message>
</context>
</TS>
