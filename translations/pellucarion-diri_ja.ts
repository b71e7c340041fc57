<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Cli</name>
    <message>
        <source>cannot find the tray program at %1</source>
        <translation>常駐プログラムが %1 に見つかりません</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>autostart on: %1</source>
        <translation>自動起動オン: %1</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>autostart off</source>
        <translation>自動起動オフ</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli autostart on|off|status
Starts the tray program with the desktop session (on), or no longer (off).
The entry is %1
</source>
        <translation>使い方: pellucarion-diri-cli autostart on|off|status
デスクトップのセッションと一緒に常駐プログラムを起動する (on)、またはやめる (off)。
エントリー: %1
</translation>
    </message>
    <message>
        <source>expected one argument: on, off or status</source>
        <translation>引数を一つ指定してください: on、off、status</translation>
    </message>
    <message>
        <source>unknown argument &apos;%1&apos;</source>
        <translation>不明な引数「%1」</translation>
    </message>
    <message>
        <source>Start the tray program with the desktop session</source>
        <translation>セッションと一緒に常駐プログラムを起動</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli %1 %2
Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.

  -o, --output FILE  where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG
  --size WxH         size of the wallpaper (default: the screen size)
  --screen WxH       the screen size the layout assumes (default: the primary screen in
                     device pixels; 1920x1080 without a display)
  --stretch          stretch the picture over the whole wallpaper (default)
  --no-stretch       centre it unscaled (scaled down when --size differs from --screen)
  --date YYYY-MM-DD  the day the calendar shows as today (default: today)
  --locale NAME      month and weekday names, e.g. de_DE (default: the user&apos;s locale)
</source>
        <translation>使い方: pellucarion-diri-cli %1 %2
PICTURE からカレンダー壁紙を作ります: 画像を壁紙に合わせ、カレンダーの下を暗くし、
その上に月を描きます。

  -o, --output FILE  書き出し先: 24 ビット BMP (.bmp、プログラムが設定する形式) または PNG
  --size WxH         壁紙の大きさ (既定: 画面の大きさ)
  --screen WxH       配置の前提とする画面の大きさ (既定: 主画面の物理ピクセル、
                     ディスプレイがなければ 1920x1080)
  --stretch          画像を壁紙全体に引き伸ばす (既定)
  --no-stretch       拡大せずに中央に置く (--size が --screen と違えば縮小)
  --date YYYY-MM-DD  カレンダーが今日として示す日 (既定: 今日)
  --locale NAME      月と曜日の名前、例 ja_JP (既定: ユーザーの言語)
</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 には 幅x高さ (それぞれ 1〜32767、合計 %2 ピクセルまで) を指定します</translation>
    </message>
    <message>
        <source>--date takes a date as YYYY-MM-DD</source>
        <translation>--date には YYYY-MM-DD 形式の日付を指定します</translation>
    </message>
    <message>
        <source>--locale needs a name</source>
        <translation>--locale には名前が必要です</translation>
    </message>
    <message>
        <source>unknown locale &apos;%1&apos;</source>
        <translation>不明なロケール「%1」</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>one picture only</source>
        <translation>画像は一つだけです</translation>
    </message>
    <message>
        <source>no picture given</source>
        <translation>画像が指定されていません</translation>
    </message>
    <message>
        <source>no output file given (-o OUT.bmp or OUT.png)</source>
        <translation>出力ファイルが指定されていません (-o OUT.bmp または OUT.png)</translation>
    </message>
    <message>
        <source>the output file must end in .bmp or .png</source>
        <translation>出力ファイルは .bmp か .png で終わる必要があります</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Compose the calendar wallpaper of a picture</source>
        <translation>画像からカレンダー壁紙を作る</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli decode PICTURE -o OUT.png
Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.

  -o, --output FILE  the PNG to write (required)
  -h, --help         show this help
</source>
        <translation>使い方: pellucarion-diri-cli decode PICTURE -o OUT.png
PICTURE (BMP、TGA、TIFF、PICT、JPEG、PNG、EPS のプレビュー、PCX を内容から判別) を読み込み、
8 ビット RGBA の PNG として書き出します。

  -o, --output FILE  書き出す PNG (必須)
  -h, --help         このヘルプを表示
</translation>
    </message>
    <message>
        <source>Not enough memory for a %1 x %2 picture</source>
        <translation>%1 x %2 の画像にはメモリーが足りません</translation>
    </message>
    <message>
        <source>Writing %1 failed</source>
        <translation>%1 の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>オプション「%1」にはファイル名が必要です</translation>
    </message>
    <message>
        <source>missing arguments</source>
        <translation>引数が足りません</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>引数が多すぎます</translation>
    </message>
    <message>
        <source>the output file is missing (-o OUT.png)</source>
        <translation>出力ファイルがありません (-o OUT.png)</translation>
    </message>
    <message>
        <source>Decode a picture and write it as PNG</source>
        <translation>画像を読み込んで PNG に書き出す</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli desktop [FILE]
Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.
</source>
        <translation>使い方: pellucarion-diri-cli desktop [FILE]
FILE なし: このデスクトップで壁紙を設定する方法を表示します。
FILE あり: その方法で FILE (画像ファイルそのまま) をデスクトップの壁紙にします。
~/.config/Brastelmark Group/Pellucarion Diri.conf の WallpaperCommand 設定
(プログラムと引数、ファイルは %f) があれば、どのデスクトップよりも優先されます。
</translation>
    </message>
    <message>
        <source>expected at most one FILE</source>
        <translation>FILE は一つまでです</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: ファイルがありません</translation>
    </message>
    <message>
        <source>Show how the wallpaper is set here, or set FILE</source>
        <translation>ここでの壁紙の設定方法を表示、または FILE を設定</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli install PICTURE [OPTIONS]
Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.
</source>
        <translation>使い方: pellucarion-diri-cli install PICTURE [OPTIONS]
常駐プログラムの「壁紙に設定」ボタンと同じように、PICTURE をカレンダー壁紙に設定します。
</translation>
    </message>
    <message>
        <source>--screen needs a size WIDTHxHEIGHT</source>
        <translation>--screen には 幅x高さ の大きさが必要です</translation>
    </message>
    <message>
        <source>invalid screen size &apos;%1&apos; (expected WIDTHxHEIGHT)</source>
        <translation>画面の大きさ「%1」が正しくありません (幅x高さ の形式)</translation>
    </message>
    <message>
        <source>a PICTURE is needed</source>
        <translation>PICTURE が必要です</translation>
    </message>
    <message>
        <source>only one PICTURE is taken</source>
        <translation>PICTURE は一つだけです</translation>
    </message>
    <message>
        <source>only one DIRECTORY is taken</source>
        <translation>DIRECTORY は一つだけです</translation>
    </message>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>「%1」に画像がありません</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>壁紙は設定しましたが、設定ファイル %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Install a picture as the calendar wallpaper</source>
        <translation>画像をカレンダー壁紙に設定</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper</source>
        <translation>コレクションから選んだ画像をカレンダー壁紙に設定</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.

  -o, --output FILE  the PNG to write (required)
  -h, --help         show this help
</source>
        <translation>使い方: pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
PICTURE を読み込み、壁紙と同じ 2 パスのバイリニアフィルターでちょうど 幅 x 高さ ピクセルに
リサンプルして、8 ビット RGBA の PNG として書き出します。

  -o, --output FILE  書き出す PNG (必須)
  -h, --help         このヘルプを表示
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT from 1x1 to 65535x65535 (at most 268435456 pixels)</source>
        <translation>「%1」は 1x1〜65535x65535 (268435456 ピクセルまで) の 幅x高さ ではありません</translation>
    </message>
    <message>
        <source>Decode a picture and resample it</source>
        <translation>画像を読み込んでリサンプルする</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli %1 --help&apos;.</source>
        <translation>「pellucarion-diri-cli %1 --help」を試してください。</translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli COMMAND [ARGS...]
Calendar wallpapers from the command line, with the same code as the tray program.

Commands:
</source>
        <translation>使い方: pellucarion-diri-cli COMMAND [ARGS...]
常駐プログラムと同じコードで、コマンドラインからカレンダー壁紙を作ります。

コマンド:
</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>Try &apos;pellucarion-diri-cli --help&apos;.</source>
        <translation>「pellucarion-diri-cli --help」を試してください。</translation>
    </message>
    <message>
        <source>The calendar:
</source>
        <translation>カレンダー:
</translation>
    </message>
    <message>
        <source>defaults: sunday, no week numbers, top-right, 80</source>
        <translation>既定値: sunday、週番号なし、top-right、80</translation>
    </message>
    <message>
        <source>The calendar, for this installation only:
</source>
        <translation>カレンダー (このインストールのみ):
</translation>
    </message>
    <message>
        <source>default: as saved in Pellucarion Diri.conf, where the tray program&apos;s
                        Calendar options window keeps them</source>
        <translation>既定値: Pellucarion Diri.conf に保存された値 (常駐プログラムの
                        「カレンダーの設定」ウィンドウが保存します)</translation>
    </message>
    <message>
        <source>Exit status: 0 installed, 1 the installation failed, 2 usage error.
</source>
        <translation>終了コード: 0 設定した、1 設定に失敗した、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the flag&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 には %2 または %3 を指定します</translation>
    </message>
    <message>
        <source>  --week-start DAY      the first column: sunday, monday or locale (the locale&apos;s own first day)
  --week-numbers        ISO 8601 week numbers left of the grid (--no-week-numbers: none)
  --corner CORNER       top-right, top-left, bottom-right or bottom-left
  --calendar-size PCT   40, 60, 80 or 100 percent of the largest calendar
                        (%1)
</source>
        <extracomment>The flags and their values stay English; keep the columns.</extracomment>
        <translation>  --week-start DAY      最初の列: sunday、monday、locale (言語の週の始まり)
  --week-numbers        グリッドの左に ISO 8601 の週番号 (--no-week-numbers: なし)
  --corner CORNER       top-right、top-left、bottom-right、bottom-left
  --calendar-size PCT   最大のカレンダーに対する 40、60、80、100 パーセント
                        (%1)
</translation>
    </message>
    <message>
        <source>The desktop keeps the calendar wallpaper; &apos;pellucarion-diri-cli restore&apos; gives it back its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --monitors         a wallpaper for every monitor, into the files install would write
                     (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others,
                     Pellucarion-all.bmp where the desktop spans one picture) in the
                     directory given by -o
  --calendar-monitors primary|all
                     with --monitors: the calendar on the primary monitor or on every one
                     (default: the CalendarMonitors setting, primary when none)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--calendar-monitors takes primary or all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output directory given (--monitors -o DIR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--monitors composes at the monitors&apos; own sizes: no --size or --screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--calendar-monitors goes with --monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]
Install a random picture of DIRECTORY (default: the collection directory of
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli next [OPTIONS]
Install a random picture of the collection as the calendar wallpaper, as the tray
program&apos;s timed change does.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pellucarion-diri-cli redraw [OPTIONS]
Draw today&apos;s calendar on the current picture again (a random picture of the
collection when the current one is gone), as the tray program does after midnight.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
When the tray program runs, it makes the wallpaper (with its own settings) and keeps it;
otherwise this command does it alone: the wallpaper is composed at the primary screen&apos;s
size with today&apos;s calendar, written to Pellucarion.bmp in the program&apos;s data directory,
and set on the desktop; the settings file then records the picture and today&apos;s date.
With several monitors each gets its own wallpaper at its own size, the others&apos; files
beside Pellucarion.bmp named after them (see the monitors command). --stretch,
--no-stretch, --screen, --calendar-monitors and the calendar flags make the command
work alone in any case; a running tray program then reads the settings file again.

Options:
  --stretch       stretch the picture to the screen
  --no-stretch    centre it unscaled (default: the saved setting, stretch when none)
  --screen WxH    compose one wallpaper at this size instead of the monitors&apos; own
  --calendar-monitors primary|all
                  the calendar on the primary monitor or on every one (default: the
                  CalendarMonitors setting, primary when none)
  -v, --verbose   print the installed picture, and say on stderr what is done
  -h, --help      show this help

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make a wallpaper of %1: the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation type="unfinished">描き直すものがありません: 現在の画像がなくなり、「%1」にも画像がありません</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the tray program did not read the settings file again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to a random picture of the collection, as a timed change does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
  -v         (before COMMAND) say on stderr what is done and why
  --help     show this help; COMMAND --help shows a command&apos;s own
  --version  show the version
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopError</name>
    <message>
        <source>The wallpaper command is empty.</source>
        <translation>壁紙のコマンドが空です。</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so no command can be given it.</source>
        <translation>壁紙のパスが正しい UTF-8 ではないため、コマンドに渡せません。</translation>
    </message>
    <message>
        <source>Could not start the wallpaper command %1: %2</source>
        <translation>壁紙のコマンド %1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 was stopped: the program is ending.</source>
        <translation>壁紙のコマンド %1 を止めました: プログラムが終了するためです。</translation>
    </message>
    <message>
        <source>The wallpaper command %1 did not finish within 30 seconds.</source>
        <translation>壁紙のコマンド %1 が 30 秒以内に終わりませんでした。</translation>
    </message>
    <message>
        <source>The wallpaper command %1 crashed. %2</source>
        <translation>壁紙のコマンド %1 が異常終了しました。%2</translation>
    </message>
    <message>
        <source>The wallpaper command %1 failed (exit status %2). %3</source>
        <translation>壁紙のコマンド %1 が失敗しました (終了コード %2)。%3</translation>
    </message>
    <message>
        <source>The settings schema %1 is not installed.</source>
        <translation>設定スキーマ %1 がインストールされていません。</translation>
    </message>
    <message>
        <source>The kept value of %1 cannot be read: %2</source>
        <translation>保存しておいた %1 の値を読めません: %2</translation>
    </message>
    <message>
        <source>%1 %2 cannot be changed (it may be locked by the administrator).</source>
        <translation>%1 %2 を変更できません (管理者がロックしている可能性があります)。</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not answer: %1</source>
        <translation>KDE Plasma のシェルが応答しませんでした: %1</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell gave an answer that is not a list of desktops.</source>
        <translation>KDE Plasma のシェルの応答がデスクトップの一覧ではありません。</translation>
    </message>
    <message>
        <source>XFCE&apos;s settings service (xfconfd) did not answer: %1</source>
        <translation>XFCE の設定サービス (xfconfd) が応答しませんでした: %1</translation>
    </message>
    <message>
        <source>XFCE: could not put back %1: %2</source>
        <translation>XFCE: %1 を元に戻せませんでした: %2</translation>
    </message>
    <message>
        <source>No wallpaper backend was chosen.</source>
        <translation>壁紙を設定する方法が選ばれていません。</translation>
    </message>
    <message>
        <source>No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=%1): set %2 in %3, for example %2=&quot;feh --bg-scale %f&quot;.</source>
        <translation>このデスクトップでは壁紙を設定する方法がありません (XDG_CURRENT_DESKTOP=%1)。%3 で %2 を設定してください。例: %2=&quot;feh --bg-scale %f&quot;</translation>
    </message>
    <message>
        <source>%1 takes one picture for all monitors, and none was made.</source>
        <translation>%1 はすべてのモニターで 1 枚の画像を使いますが、それが作られていません。</translation>
    </message>
    <message>
        <source>%1&apos;s settings schema %2 is not installed.</source>
        <translation>%1 の設定スキーマ %2 がインストールされていません。</translation>
    </message>
    <message>
        <source>GSettings has no place to keep the wallpaper setting (install dconf-gsettings-backend).</source>
        <translation>GSettings に壁紙の設定を保存する場所がありません (dconf-gsettings-backend をインストールしてください)。</translation>
    </message>
    <message>
        <source>%1 (the path is not valid UTF-8)</source>
        <translation>%1 (パスが正しい UTF-8 ではありません)</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting was not saved: the settings service (dconf) could not be reached over the D-Bus session bus.</source>
        <translation>%1 の壁紙の設定は保存されませんでした: D-Bus のセッションバス経由で設定サービス (dconf) に接続できませんでした。</translation>
    </message>
    <message>
        <source>%1&apos;s wallpaper setting %2 %3 cannot be changed (it may be locked by the administrator).</source>
        <translation>%1 の壁紙の設定 %2 %3 を変更できません (管理者がロックしている可能性があります)。</translation>
    </message>
    <message>
        <source>KDE Plasma: no D-Bus session bus (%1).</source>
        <translation>KDE Plasma: D-Bus のセッションバスがありません (%1)。</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s shell did not take the wallpaper: %1</source>
        <translation>KDE Plasma のシェルが壁紙を受け付けませんでした: %1</translation>
    </message>
    <message>
        <source>sway: could not send the command: %1</source>
        <translation>sway: コマンドを送れませんでした: %1</translation>
    </message>
    <message>
        <source>sway did not answer within %1 seconds.</source>
        <translation>sway が %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>sway closed its IPC connection.</source>
        <translation>sway が IPC 接続を閉じました。</translation>
    </message>
    <message>
        <source>sway: SWAYSOCK is not set, so sway cannot be reached.</source>
        <translation>sway: SWAYSOCK が設定されていないため、sway に接続できません。</translation>
    </message>
    <message>
        <source>sway: the socket path in SWAYSOCK is too long.</source>
        <translation>sway: SWAYSOCK のソケットのパスが長すぎます。</translation>
    </message>
    <message>
        <source>sway: cannot connect to %1: %2</source>
        <translation>sway: %1 に接続できません: %2</translation>
    </message>
    <message>
        <source>sway sent an answer that is not sway IPC.</source>
        <translation>sway から sway IPC ではない応答が届きました。</translation>
    </message>
    <message>
        <source>sway sent no result for the wallpaper command.</source>
        <translation>sway から壁紙のコマンドの結果が届きませんでした。</translation>
    </message>
    <message>
        <source>sway refused the wallpaper: %1</source>
        <translation>sway が壁紙を拒否しました: %1</translation>
    </message>
    <message>
        <source>swaybg is not installed; it draws the wallpaper on this Wayland desktop.</source>
        <translation>swaybg がインストールされていません。この Wayland デスクトップでは swaybg が壁紙を描きます。</translation>
    </message>
    <message>
        <source>swaybg needs a Wayland session (WAYLAND_DISPLAY is not set).</source>
        <translation>swaybg には Wayland のセッションが必要です (WAYLAND_DISPLAY が設定されていません)。</translation>
    </message>
    <message>
        <source>The wallpaper path is not valid UTF-8, so swaybg cannot be given it.</source>
        <translation>壁紙のパスが正しい UTF-8 ではないため、swaybg に渡せません。</translation>
    </message>
    <message>
        <source>Could not start swaybg.</source>
        <translation>swaybg を起動できませんでした。</translation>
    </message>
    <message>
        <source>swaybg stopped at once: the compositor may not support it.</source>
        <translation>swaybg がすぐに止まりました: コンポジターが対応していない可能性があります。</translation>
    </message>
    <message>
        <source>sway cannot take a wallpaper path with control characters: %1</source>
        <translation>sway は制御文字を含む壁紙のパスを受け付けません: %1</translation>
    </message>
    <message>
        <source>sway: the output name %1 cannot be given to sway safely.</source>
        <translation>sway: 出力名 %1 を sway に安全に渡せません。</translation>
    </message>
    <message>
        <source>sway: an output without a name.</source>
        <translation>sway: 名前のない出力があります。</translation>
    </message>
    <message>
        <source>Cannot read the wallpaper file %1: %2</source>
        <translation>壁紙のファイル %1 を読めません: %2</translation>
    </message>
    <message>
        <source>The wallpaper file %1 is not a picture that can be shown.</source>
        <translation>壁紙のファイル %1 は表示できる画像ではありません。</translation>
    </message>
    <message>
        <source>Cannot open the X display %1.</source>
        <translation>X ディスプレイ %1 を開けません。</translation>
    </message>
    <message>
        <source>The X display&apos;s colour format (depth %1) is not supported for the wallpaper.</source>
        <translation>X ディスプレイの色形式 (深度 %1) は壁紙に対応していません。</translation>
    </message>
    <message>
        <source>The X server did not create the wallpaper atoms.</source>
        <translation>X サーバーが壁紙用のアトムを作成しませんでした。</translation>
    </message>
    <message>
        <source>The X server closed the connection while the wallpaper was set.</source>
        <translation>壁紙の設定中に X サーバーが接続を閉じました。</translation>
    </message>
    <message>
        <source>XFCE: the wallpaper path is not valid UTF-8, xfconf cannot store it.</source>
        <translation>XFCE: 壁紙のパスが正しい UTF-8 ではないため、xfconf に保存できません。</translation>
    </message>
    <message>
        <source>XFCE: no D-Bus session bus (%1).</source>
        <translation>XFCE: D-Bus のセッションバスがありません (%1)。</translation>
    </message>
    <message>
        <source>XFCE: no desktop backdrop was found in xfconf and no monitor to make one for.</source>
        <translation>XFCE: xfconf にデスクトップの背景が見つからず、背景を作るモニターもありません。</translation>
    </message>
    <message>
        <source>XFCE: could not set %1: %2</source>
        <translation>XFCE: %1 を設定できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>フォルダー %1 を開けません</translation>
    </message>
</context>
<context>
    <name>DriveComboBox</name>
    <message>
        <source>The mounted volumes did not answer (a network drive that is gone?); only / is listed.</source>
        <translation>マウントされたボリュームが応答しませんでした (なくなったネットワークドライブ?)。/ だけを表示します。</translation>
    </message>
</context>
<context>
    <name>InstallError</name>
    <message>
        <source>Cannot make a wallpaper of %1: %2</source>
        <translation>%1 から壁紙を作れません: %2</translation>
    </message>
    <message>
        <source>Cannot save the wallpaper of %1: %2</source>
        <translation>%1 の壁紙を保存できません: %2</translation>
    </message>
    <message>
        <source>Cannot set the desktop wallpaper: %1</source>
        <translation>デスクトップの壁紙を設定できません: %1</translation>
    </message>
    <message>
        <source>the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>コレクションのフォルダーが応答しません (なくなったネットワークドライブ上にありませんか?)</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About / Help</source>
        <translation>情報 / ヘルプ</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Visit Home</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Display Help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Webヘルプ</translation>
    </message>
    <message>
        <source>Display Online Help - may be NEWER!</source>
        <translation>オンラインヘルプを表示 (より新しいかも!)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TFormCalendar</name>
    <message>
        <source>Week starts on</source>
        <translation>週の始まり</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>言語の設定どおり</translation>
    </message>
    <message>
        <source>Click for the first day of the week</source>
        <translation>クリックで週の最初の曜日を選択</translation>
    </message>
    <message>
        <source>Week numbers</source>
        <translation>週番号</translation>
    </message>
    <message>
        <source>Show ISO week numbers</source>
        <translation>ISO 週番号を表示</translation>
    </message>
    <message>
        <source>Click to switch week numbers</source>
        <translation>クリックで週番号の表示を切り替え</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Click to move the calendar to the next corner</source>
        <translation>クリックでカレンダーを次の隅へ移動</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Click to change the calendar&apos;s size</source>
        <translation>クリックでカレンダーのサイズを変更</translation>
    </message>
    <message>
        <source>Calendar options</source>
        <translation>カレンダーの設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close Calendar options</source>
        <translation>カレンダーの設定を閉じる</translation>
    </message>
    <message>
        <source>The setting could not be saved to %1. It stays in effect until the program ends.</source>
        <translation>設定を %1 に保存できませんでした。プログラムが終了するまでは有効です。</translation>
    </message>
</context>
<context>
    <name>TFormFull</name>
    <message>
        <source>Pellucarion Full</source>
        <extracomment>The window&apos;s name in window lists: the full edition of the program.</extracomment>
        <translation>Pellucarion 完全版</translation>
    </message>
    <message>
        <source>A few words about full version of Pellucarion...</source>
        <translation>Pellucarion 完全版について…</translation>
    </message>
    <message>
        <source>If you like this software, you should try the full version of Pellucarion! Here is a brief list of Pellucarion features:</source>
        <translation>このソフトが気に入ったら、Pellucarion 完全版もお試しください。主な機能:</translation>
    </message>
    <message>
        <source>- Easy Reminder service
- Customizable calendar font, size, style and position
- Wallpaper management from System Tray
- Larger wallpaper browser</source>
        <extracomment>Four lines of at most 371 pixels each.</extracomment>
        <translation>- かんたんリマインダー
- カレンダーのフォント・サイズ・スタイル・位置を変更
- 通知領域から壁紙を管理
- 大きな壁紙ブラウザー</translation>
    </message>
    <message>
        <source>Try it now for FREE</source>
        <translation>今すぐ無料で試す</translation>
    </message>
    <message>
        <source>No, later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>TFormPreview</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Click to close Preview Window</source>
        <translation>クリックでプレビューを閉じる</translation>
    </message>
</context>
<context>
    <name>TFormSelDir</name>
    <message>
        <source>Change motion pictures directory</source>
        <translation>画像フォルダーの変更</translation>
    </message>
    <message>
        <source>Change images collection directory</source>
        <translation>画像フォルダーの変更</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TSBox</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TrayClient</name>
    <message>
        <source>the running tray program did not answer in time</source>
        <translation>実行中の常駐プログラムが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>the tray program ended before it was done</source>
        <translation>常駐プログラムが処理を終える前に終了しました</translation>
    </message>
</context>
<context>
    <name>TrayServiceAdaptor</name>
    <message>
        <source>no pictures in &apos;%1&apos;</source>
        <translation>「%1」に画像がありません</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>描き直すものがありません: 現在の画像がなくなり、「%1」にも画像がありません</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the settings file %1 could not be written</source>
        <translation>壁紙は設定しましたが、設定ファイル %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an absolute path</source>
        <translation>「%1」は絶対パスではありません</translation>
    </message>
</context>
<context>
    <name>Twall</name>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Collection directory</source>
        <translation>コレクションのフォルダー</translation>
    </message>
    <message>
        <source>Image Auto-Change policy</source>
        <translation>画像の自動変更</translation>
    </message>
    <message>
        <source>Stretching</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Available wallpapers:</source>
        <translation>利用できる壁紙:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Click to browse for directory</source>
        <translation>クリックしてフォルダーを選択</translation>
    </message>
    <message>
        <source>Click to adjust Changing Policy</source>
        <translation>クリックして変更の間隔を設定</translation>
    </message>
    <message>
        <source>Stretch wallpaper to fit the screen</source>
        <translation>壁紙を画面に合わせて引き伸ばす</translation>
    </message>
    <message>
        <source>Click to switch stretching</source>
        <translation>クリックして引き伸ばしを切り替え</translation>
    </message>
    <message>
        <source>Get Cool Wallpapers</source>
        <translation>壁紙をダウンロード</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers from Brastelmark</source>
        <translation>Brastelmark から壁紙をダウンロード</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview selected image</source>
        <translation>選んだ画像をプレビュー</translation>
    </message>
    <message>
        <source>About / Help</source>
        <translation>情報 / ヘルプ</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>壁紙に設定</translation>
    </message>
    <message>
        <source>Install selected image</source>
        <translation>選んだ画像を壁紙に設定</translation>
    </message>
    <message>
        <source>Upgrade to Pellucarion Full version!</source>
        <translation>Pellucarion 完全版にアップグレード!</translation>
    </message>
    <message>
        <source>Click to know the features of Pellucarion Full</source>
        <translation>クリックして Pellucarion Full の機能を見る</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Hide to System Tray</source>
        <translation>通知領域にしまう</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Warning! This will CLOSE Pellucarion!</source>
        <translation>注意: Pellucarion を終了します!</translation>
    </message>
    <message>
        <source>Show Options</source>
        <translation>設定を表示</translation>
    </message>
    <message>
        <source>Upgrade to full version</source>
        <translation>完全版にアップグレード</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <source>Download Cool Wallpapers</source>
        <translation>壁紙をダウンロード</translation>
    </message>
    <message>
        <source>Consult Online Help</source>
        <translation>オンラインヘルプを見る</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1. They stay in effect until the program ends.</source>
        <translation>設定を %1 に保存できませんでした。プログラムが終了するまでは有効です。</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>設定を隠す</translation>
    </message>
    <message>
        <source>Ooops!</source>
        <translation>おっと!</translation>
    </message>
    <message>
        <source>Please select an image.</source>
        <translation>画像を選んでください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Never Change - Use Current Image</source>
        <translation>変更しない – 今の画像を使う</translation>
    </message>
    <message>
        <source>Change On Startup</source>
        <translation>起動時に変更</translation>
    </message>
    <message>
        <source>Change Every 30 min</source>
        <translation>30分ごとに変更</translation>
    </message>
    <message>
        <source>Change Every Hour</source>
        <translation>1時間ごとに変更</translation>
    </message>
    <message>
        <source>Change Every 6 hours</source>
        <translation>6時間ごとに変更</translation>
    </message>
    <message>
        <source>Calendar options…</source>
        <translation>カレンダーの設定…</translation>
    </message>
    <message>
        <source>Cannot preview %1: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>%1 をプレビューできません: %2</translation>
    </message>
    <message>
        <source>The collection directory %1 does not answer (is it on a network drive that is gone?). The picture list stays empty until it does.</source>
        <translation>コレクションのフォルダー %1 が応答しません (なくなったネットワークドライブ上にありませんか?)。応答するまで画像の一覧は空のままです。</translation>
    </message>
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>weblinks</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not open this address in a web browser:
%1</source>
        <translation>このアドレスをウェブブラウザーで開けませんでした:
%1</translation>
    </message>
</context>
</TS>
