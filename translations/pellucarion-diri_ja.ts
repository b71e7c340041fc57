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
        <source>unknown argument &apos;%1&apos;</source>
        <translation>不明な引数「%1」</translation>
    </message>
    <message>
        <source>Start the tray program with the desktop session</source>
        <translation>セッションと一緒に常駐プログラムを起動</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>%1 には 幅x高さ (それぞれ 1〜32767、合計 %2 ピクセルまで) を指定します</translation>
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
        <source>Decode a picture and write it as PNG</source>
        <translation>画像を読み込んで PNG に書き出す</translation>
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
        <source>no such directory &apos;%1&apos;</source>
        <translation>ディレクトリ「%1」がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a directory</source>
        <translation>「%1」はディレクトリではありません</translation>
    </message>
    <message>
        <source>cannot read the directory &apos;%1&apos;: %2</source>
        <translation>ディレクトリ「%1」を読めません: %2</translation>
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
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3</source>
        <extracomment>%2 is a list of the option&apos;s values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left</extracomment>
        <translation>%1 には %2 または %3 を指定します</translation>
    </message>
    <message>
        <source>Starts the tray program; it ignores arguments it does not know.</source>
        <translation>常駐プログラムを起動します。知らない引数は無視します。</translation>
    </message>
    <message>
        <source>the start with the desktop session: without a notification area the window stays hidden (the autostart entry passes it)</source>
        <translation>セッションと一緒の起動: 通知領域がなければウィンドウは隠れたまま (自動起動のエントリーが渡します)</translation>
    </message>
    <message>
        <source>show the options window, the running copy&apos;s when one runs</source>
        <translation>オプションウィンドウを表示 (実行中のものがあればそのウィンドウ)</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>バージョンを表示</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>このヘルプを表示</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD</source>
        <translation>%1 には YYYY-MM-DD 形式の日付を指定します</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a directory name</source>
        <translation>オプション「%1」にはフォルダー名が必要です</translation>
    </message>
    <message>
        <source>%1 needs a name</source>
        <translation>%1 には名前が必要です</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a size WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all</source>
        <translation>「%1」は 幅x高さ (それぞれ 1〜32767、合計 %2 ピクセルまで) ではありません</translation>
    </message>
    <message>
        <source>no %1 given</source>
        <extracomment>%1 is the argument&apos;s name as the usage line shows it (PICTURE)</extracomment>
        <translation>%1 が指定されていません</translation>
    </message>
    <message>
        <source>no arguments are taken (&apos;%1&apos;)</source>
        <translation>引数は取りません (「%1」)</translation>
    </message>
    <message>
        <source>too many arguments (&apos;%1&apos;)</source>
        <translation>引数が多すぎます (「%1」)</translation>
    </message>
    <message>
        <source>the option --%1 %2 is missing</source>
        <translation>オプション --%1 %2 がありません</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>The desktop keeps the calendar wallpaper; &apos;pellucarion-diri-cli restore&apos; gives it back its own.</source>
        <translation>デスクトップにはカレンダー壁紙が残ります。「pellucarion-diri-cli restore」で元の壁紙に戻せます。</translation>
    </message>
    <message>
        <source>The entry is %1
</source>
        <translation>エントリー: %1
</translation>
    </message>
    <message>
        <source>Starts the tray program with the desktop session (on), or no longer (off); status prints
which of the two is the case.</source>
        <translation>デスクトップのセッションと一緒に常駐プログラムを起動する (on)、またはやめる (off)。
status はどちらなのかを表示します。</translation>
    </message>
    <message>
        <source>Cannot make the directory %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>all monitors</source>
        <translation>すべてのモニター</translation>
    </message>
    <message>
        <source>--monitors composes at the monitors&apos; own sizes: no --size or --screen</source>
        <translation>--monitors は各モニターの大きさで作ります: --size や --screen は使えません</translation>
    </message>
    <message>
        <source>--calendar-monitors goes with --monitors</source>
        <translation>--calendar-monitors は --monitors と一緒に使います</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>PNG を符号化できません</translation>
    </message>
    <message>
        <source>where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG; with --monitors the directory</source>
        <translation>書き出し先: 24 ビット BMP (.bmp、プログラムが設定する形式) または PNG。--monitors ではフォルダー</translation>
    </message>
    <message>
        <source>size of the wallpaper (default: the screen size)</source>
        <translation>壁紙の大きさ (既定: 画面の大きさ)</translation>
    </message>
    <message>
        <source>the screen size the layout assumes (default: the primary screen in device pixels; 1920x1080 without a display)</source>
        <translation>配置の前提とする画面の大きさ (既定: 主画面の物理ピクセル、ディスプレイがなければ 1920x1080)</translation>
    </message>
    <message>
        <source>stretch the picture over the whole wallpaper (default)</source>
        <translation>画像を壁紙全体に引き伸ばす (既定)</translation>
    </message>
    <message>
        <source>centre it unscaled (scaled down when --size differs from --screen)</source>
        <translation>拡大せずに中央に置く (--size が --screen と違えば縮小)</translation>
    </message>
    <message>
        <source>the day the calendar shows as today (default: today)</source>
        <translation>カレンダーが今日として示す日 (既定: 今日)</translation>
    </message>
    <message>
        <source>month and weekday names, e.g. de_DE (default: the user&apos;s locale)</source>
        <translation>月と曜日の名前、例 ja_JP (既定: ユーザーの言語)</translation>
    </message>
    <message>
        <source>a wallpaper for every monitor, into the files install would write (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others, Pellucarion-all.bmp where the desktop spans one picture) in the directory given by -o</source>
        <translation>モニターごとの壁紙を、install が書き出すファイル (主モニターは Pellucarion.bmp、ほかは Pellucarion-NAME.bmp、デスクトップが一枚の画像を全体に広げる場合は Pellucarion-all.bmp) として -o のフォルダーに書き出す</translation>
    </message>
    <message>
        <source>with --monitors: the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>--monitors と一緒に: カレンダーを主モニターだけに置くか、すべてに置くか (既定: CalendarMonitors の設定、なければ primary)</translation>
    </message>
    <message>
        <source>Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened
under the calendar, and the month drawn on top.</source>
        <translation>PICTURE からカレンダー壁紙を作ります: 画像を壁紙に合わせ、カレンダーの下を暗くし、
その上に月を描きます。</translation>
    </message>
    <message>
        <source>the PNG to write (required)</source>
        <translation>書き出す PNG (必須)</translation>
    </message>
    <message>
        <source>Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)
and write it as an 8-bit RGBA PNG.</source>
        <translation>PICTURE (BMP、TGA、TIFF、PICT、JPEG、PNG、EPS のプレビュー、PCX を内容から判別) を読み込み、
8 ビット RGBA の PNG として書き出します。</translation>
    </message>
    <message>
        <source>Without FILE: print the way the wallpaper is set on this desktop.
With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.
The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,
a program and its arguments with %f for the file, comes before every desktop.</source>
        <translation>FILE なし: このデスクトップで壁紙を設定する方法を表示します。
FILE あり: その方法で FILE (画像ファイルそのまま) をデスクトップの壁紙にします。
~/.config/Brastelmark Group/Pellucarion Diri.conf の WallpaperCommand 設定
(プログラムと引数、ファイルは %f) があれば、どのデスクトップよりも優先されます。</translation>
    </message>
    <message>
        <source>Say why the wallpaper does or does not change</source>
        <translation>壁紙が変わる (変わらない) 理由を表示</translation>
    </message>
    <message>
        <source>Prints the desktop backend and why it was chosen, the monitors, whether the tray program
runs (and its state, over the session bus), whether the settings and wallpaper files are
valid, and what the desktop shows now, saying whether it is the calendar wallpaper.
Exit status 0 when all is well; 1 with the first problem and its fix on stderr.</source>
        <translation>デスクトップのバックエンドとそれを選んだ理由、モニター、常駐プログラムが動いているか (とセッション
バス経由のその状態)、設定ファイルと壁紙ファイルが正しいか、デスクトップが今何を表示しているか
(カレンダー壁紙かどうか) を表示します。
終了コード: 問題がなければ 0、あれば 1 (最初の問題と直し方を stderr に)。</translation>
    </message>
    <message>
        <source>stretch the picture to the screen</source>
        <translation>画像を画面に引き伸ばす</translation>
    </message>
    <message>
        <source>centre it unscaled (default: the saved setting, stretch when none)</source>
        <translation>拡大せずに中央に置く (既定: 保存された設定、なければ引き伸ばす)</translation>
    </message>
    <message>
        <source>compose one wallpaper at this size instead of the monitors&apos; own</source>
        <translation>モニターごとの大きさではなく、この大きさで壁紙を一枚作る</translation>
    </message>
    <message>
        <source>the calendar on the primary monitor or on every one (default: the CalendarMonitors setting, primary when none)</source>
        <translation>カレンダーを主モニターだけに置くか、すべてに置くか (既定: CalendarMonitors の設定、なければ primary)</translation>
    </message>
    <message>
        <source>print the installed picture, and say on stderr what is done</source>
        <translation>設定した画像を表示し、何をしているかを stderr に出す</translation>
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
        <translation>常駐プログラムが動いていれば、壁紙はそれが (自分の設定で) 作って保持します。動いていなければ
このコマンドが単独で行います: 壁紙は今日のカレンダー付きで主画面の大きさに作られ、プログラムの
データフォルダーの Pellucarion.bmp に書き出されてデスクトップに設定され、設定ファイルには画像と
今日の日付が記録されます。モニターが複数あれば、それぞれの大きさでそれぞれの壁紙を作り、ほかの
モニターのファイルはその名前で Pellucarion.bmp の隣に置きます (monitors コマンドを参照)。
--stretch、--no-stretch、--screen、--calendar-monitors、カレンダーのフラグを指定すると常に
単独で行い、動いている常駐プログラムはそのあと設定ファイルを読み直します。

カレンダーのフラグはこのインストールだけに効きます。指定しなければ、カレンダーは常駐プログラムの
「カレンダーの設定」ウィンドウが保存する Pellucarion Diri.conf の値になります。

終了コード: 0 設定した、1 設定に失敗した、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>Cannot make a wallpaper of %1: the collection directory does not answer (is it on a network drive that is gone?)</source>
        <translation>%1 から壁紙を作れません: コレクションのフォルダーが応答しません (なくなったネットワークドライブ上にありませんか?)</translation>
    </message>
    <message>
        <source>nothing to redraw: the current picture is gone and there are no pictures in &apos;%1&apos;</source>
        <translation>描き直すものがありません: 今の画像はなく、「%1」にも画像がありません</translation>
    </message>
    <message>
        <source>the wallpaper is set, but the tray program did not read the settings file again: %1</source>
        <translation>壁紙は設定しましたが、常駐プログラムが設定ファイルを読み直しませんでした: %1</translation>
    </message>
    <message>
        <source>Install PICTURE as the calendar wallpaper, as the tray program&apos;s Install button does.</source>
        <translation>常駐プログラムの「壁紙に設定」ボタンと同じように、PICTURE をカレンダー壁紙に設定します。</translation>
    </message>
    <message>
        <source>List the monitors and the wallpaper file of each</source>
        <translation>モニターとそれぞれの壁紙ファイルを一覧表示</translation>
    </message>
    <message>
        <source>List the monitors as the desktop reports them: name, size in device pixels and
position (WxH+X+Y), scale, which one is primary, and the wallpaper file each gets.
The first line says who reported them (RandR, sway, Plasma, Qt) and the desktop
backend that sets the wallpaper.</source>
        <translation>デスクトップが報告するモニターを一覧表示します: 名前、物理ピクセルでの大きさと位置 (WxH+X+Y)、
倍率、主モニターかどうか、それぞれの壁紙ファイル。
最初の行は、誰が報告したか (RandR、sway、Plasma、Qt) と、壁紙を設定するデスクトップの
バックエンドを示します。</translation>
    </message>
    <message>
        <source>Install a random picture of DIRECTORY (default: the collection directory of
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.</source>
        <translation>DIRECTORY (既定: Pellucarion Diri が保存したコレクションのフォルダー) から画像を一つ選んで、
常駐プログラムの定期変更と同じようにカレンダー壁紙に設定します。</translation>
    </message>
    <message>
        <source>Change to a random picture of the collection, as a timed change does</source>
        <translation>定期変更と同じように、コレクションから選んだ画像に変える</translation>
    </message>
    <message>
        <source>Install a random picture of the collection as the calendar wallpaper, as the tray
program&apos;s timed change does.</source>
        <translation>コレクションから画像を一つ選んで、常駐プログラムの定期変更と同じようにカレンダー壁紙に
設定します。</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again</source>
        <translation>今の画像に今日のカレンダーを描き直す</translation>
    </message>
    <message>
        <source>Draw today&apos;s calendar on the current picture again (a random picture of the
collection when the current one is gone), as the tray program does after midnight.</source>
        <translation>今の画像に今日のカレンダーを描き直します (今の画像がなければコレクションから選んだ画像)。
常駐プログラムが真夜中を過ぎたときと同じです。</translation>
    </message>
    <message>
        <source>Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear
filter the wallpapers use, and write it as an 8-bit RGBA PNG.</source>
        <translation>PICTURE を読み込み、壁紙と同じ 2 パスのバイリニアフィルターでちょうど 幅 x 高さ ピクセルに
リサンプルして、8 ビット RGBA の PNG として書き出します。</translation>
    </message>
    <message>
        <source>End the tray program and give the desktop its own wallpaper back</source>
        <translation>常駐プログラムを終了し、デスクトップに元の壁紙を戻す</translation>
    </message>
    <message>
        <source>Ends the running tray program without saving, and gives the desktop back the wallpaper
it showed before Pellucarion Diri first changed it (kept in
$XDG_STATE_HOME/pellucarion-diri/, one file per desktop). On GNOME, Cinnamon, MATE,
KDE Plasma and XFCE. sway, swaybg and the X root window forget the wallpaper at logout,
so nothing is kept there.</source>
        <translation>実行中の常駐プログラムを保存せずに終了し、Pellucarion Diri が最初に変える前にデスクトップが
表示していた壁紙を戻します ($XDG_STATE_HOME/pellucarion-diri/ にデスクトップごとに一つの
ファイルで保存)。GNOME、Cinnamon、MATE、KDE Plasma、XFCE で使えます。sway、swaybg、
X のルートウィンドウはログアウトで壁紙を忘れるので、そこでは何も保存しません。</translation>
    </message>
    <message>
        <source>Show the tray program&apos;s options window (starting it when needed)</source>
        <translation>常駐プログラムのオプションウィンドウを表示 (必要なら起動)</translation>
    </message>
    <message>
        <source>Shows the options window of the running tray program; when none runs, starts the
tray program (the one installed beside this tool) with its window shown.</source>
        <translation>実行中の常駐プログラムのオプションウィンドウを表示します。動いていなければ、このツールの隣に
インストールされた常駐プログラムをウィンドウを表示した状態で起動します。</translation>
    </message>
    <message>
        <source>the first column: sunday, monday or locale (the locale&apos;s own first day)</source>
        <translation>最初の列: sunday、monday、locale (言語の週の始まり)</translation>
    </message>
    <message>
        <source>ISO 8601 week numbers left of the grid</source>
        <translation>グリッドの左に ISO 8601 の週番号</translation>
    </message>
    <message>
        <source>no week numbers</source>
        <translation>週番号なし</translation>
    </message>
    <message>
        <source>top-right, top-left, bottom-right or bottom-left</source>
        <translation>top-right、top-left、bottom-right、bottom-left</translation>
    </message>
    <message>
        <source>40, 60, 80 or 100 percent of the largest calendar</source>
        <translation>最大のカレンダーに対する 40、60、80、100 パーセント</translation>
    </message>
    <message>
        <source>the coming events beside the calendar: off, titles, or busy (their times only)</source>
        <translation>カレンダーのそばに今後の予定: off、titles、busy (時刻のみ)</translation>
    </message>
    <message>
        <source>the agenda looks 1 to 14 days ahead, today the first (default 7)</source>
        <translation>予定表が先を見る日数 1〜14、今日から (既定: 7)</translation>
    </message>
    <message>
        <source>the agenda takes at most 1 to 12 lines (default 6)</source>
        <translation>予定表の最大行数 1〜12 (既定: 6)</translation>
    </message>
    <message>
        <source>(before COMMAND) say on stderr what is done and why</source>
        <translation>(COMMAND の前) 何をなぜしているかを stderr に出す</translation>
    </message>
    <message>
        <source>show this help; COMMAND --help or help COMMAND shows a command&apos;s own</source>
        <translation>このヘルプを表示 (COMMAND --help か help COMMAND で各コマンドのヘルプ)</translation>
    </message>
    <message>
        <source>Show the help of the tool, or of COMMAND</source>
        <translation>ツールまたは COMMAND のヘルプを表示</translation>
    </message>
    <message>
        <source>Shows the help of the tool, or of COMMAND (the same as COMMAND --help).</source>
        <translation>ツールまたは COMMAND のヘルプを表示します (COMMAND --help と同じ)。</translation>
    </message>
    <message>
        <source>desktop:</source>
        <translation>デスクトップ:</translation>
    </message>
    <message>
        <source>monitors:</source>
        <translation>モニター:</translation>
    </message>
    <message>
        <source>monitor:</source>
        <translation>モニター:</translation>
    </message>
    <message>
        <source>tray program:</source>
        <translation>常駐プログラム:</translation>
    </message>
    <message>
        <source>last error:</source>
        <translation>直前のエラー:</translation>
    </message>
    <message>
        <source>settings:</source>
        <translation>設定:</translation>
    </message>
    <message>
        <source>wallpaper:</source>
        <translation>壁紙:</translation>
    </message>
    <message>
        <source>desktop shows:</source>
        <translation>デスクトップの表示:</translation>
    </message>
    <message>
        <source>kept:</source>
        <translation>保存済み:</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>is not a BMP file</source>
        <translation>は BMP ファイルではありません</translation>
    </message>
    <message>
        <source>is cut short (%1 of %2 bytes)</source>
        <translation>は途中で切れています (%2 バイト中 %1 バイト)</translation>
    </message>
    <message>
        <source>none fits (%1)</source>
        <extracomment>%1 is why (no desktop named, ...)</extracomment>
        <translation>合うものがありません (%1)</translation>
    </message>
    <message>
        <source>no way to set the wallpaper on this desktop: set WallpaperCommand in %1, for example WallpaperCommand=feh --bg-scale %f.</source>
        <translation>このデスクトップでは壁紙を設定する方法がありません。%1 に WallpaperCommand を設定してください (例: WallpaperCommand=feh --bg-scale %f)。</translation>
    </message>
    <message>
        <source>%1, because %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), which stays English; %2 is why</extracomment>
        <translation>%1 (理由: %2)</translation>
    </message>
    <message>
        <source>no display (the wallpaper is made at 1920x1080)</source>
        <translation>ディスプレイなし (壁紙は 1920x1080 で作ります)</translation>
    </message>
    <message>
        <source>%1 %2x%3 at %4,%5%6</source>
        <extracomment>%1 monitor name, %2x%3 its size, %4,%5 its position, %6 the &quot; (primary)&quot; below or nothing</extracomment>
        <translation>%1 %2x%3 位置 %4,%5%6</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (プライマリ)</translation>
    </message>
    <message>
        <source>runs%1; policy &quot;%2&quot;; picture %3, installed %4</source>
        <extracomment>%1 is the &quot; (no notification area: ...)&quot; below or nothing, %2 the policy&apos;s caption, %3 a file, %4 a date</extracomment>
        <translation>実行中%1。変更「%2」、画像 %3、設定日 %4</translation>
    </message>
    <message>
        <source> (no notification area: reach it with &apos;pellucarion-diri-cli show&apos;)</source>
        <translation> (通知領域なし: 「pellucarion-diri-cli show」で開けます)</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>まだなし</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>the tray program&apos;s last installation failed (%1): fix that, then run &apos;pellucarion-diri-cli redraw&apos;.</source>
        <translation>常駐プログラムの直前の設定が失敗しました (%1)。原因を直してから「pellucarion-diri-cli redraw」を実行してください。</translation>
    </message>
    <message>
        <source>runs, but is not on the session bus</source>
        <translation>実行中ですが、セッションバスにいません</translation>
    </message>
    <message>
        <source>the tray program runs but cannot be reached over the session bus (DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session.</source>
        <translation>常駐プログラムは実行中ですが、セッションバス (DBUS_SESSION_BUS_ADDRESS) 経由で届きません。メニューから終了し、このセッションで起動し直してください。</translation>
    </message>
    <message>
        <source>not running (start it: pellucarion-diri; at login: pellucarion-diri-cli autostart on)</source>
        <translation>実行していません (起動: pellucarion-diri、ログイン時に起動: pellucarion-diri-cli autostart on)</translation>
    </message>
    <message>
        <source>%1 not written yet (defaults)</source>
        <translation>%1 はまだ書かれていません (既定値)</translation>
    </message>
    <message>
        <source>%1 is damaged (%2 bytes)</source>
        <translation>%1 は壊れています (%2 バイト)</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged: delete it, and the program writes a new one the next time its window is hidden.</source>
        <translation>設定ファイル %1 が壊れています。削除すると、次にウィンドウを隠したときにプログラムが新しく書きます。</translation>
    </message>
    <message>
        <source>%1 valid; picture %2, installed %3</source>
        <translation>%1 は正常。画像 %2、設定日 %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 not made yet</source>
        <translation>%1 はまだ作られていません</translation>
    </message>
    <message>
        <source>%1 valid, %2x%3</source>
        <translation>%1 は正常、%2x%3</translation>
    </message>
    <message>
        <source>the wallpaper file %1 %2: run &apos;pellucarion-diri-cli redraw&apos; to make it again.</source>
        <translation>壁紙ファイル %1 %2。「pellucarion-diri-cli redraw」を実行すると作り直します。</translation>
    </message>
    <message>
        <source>nothing that can be read back</source>
        <translation>読み取れるものはありません</translation>
    </message>
    <message>
        <source>%1 (ours)</source>
        <translation>%1 (このプログラムの壁紙)</translation>
    </message>
    <message>
        <source>%1 (not ours)</source>
        <translation>%1 (このプログラムの壁紙ではありません)</translation>
    </message>
    <message>
        <source>the desktop shows %1 instead of the calendar wallpaper (set behind the program&apos;s back?): run &apos;pellucarion-diri-cli redraw&apos; to set it again.</source>
        <translation>デスクトップはカレンダー壁紙ではなく %1 を表示しています (プログラムを通さずに変更されましたか?)。「pellucarion-diri-cli redraw」を実行すると設定し直します。</translation>
    </message>
    <message>
        <source>the desktop&apos;s settings cannot be read (%1): start the desktop&apos;s settings service or run in the desktop session.</source>
        <translation>デスクトップの設定を読み込めません (%1)。デスクトップの設定サービスを起動するか、デスクトップのセッション内で実行してください。</translation>
    </message>
    <message>
        <source>cannot be read back on %1</source>
        <translation>%1 では読み取れません</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>nothing (the desktop showed the calendar wallpaper already)</source>
        <translation>なし (デスクトップはすでにカレンダー壁紙を表示していました)</translation>
    </message>
    <message>
        <source>the desktop&apos;s own wallpaper (restore gives it back)</source>
        <translation>デスクトップ本来の壁紙 (restore で戻せます)</translation>
    </message>
    <message>
        <source>all is well</source>
        <translation>問題はありません</translation>
    </message>
    <message>
        <source>No monitors reported (wallpaper set by %1): one wallpaper of %2x%3</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, none, ...), which stays English; %2x%3 the size</extracomment>
        <translation>モニターの報告なし (壁紙の設定: %1)。%2x%3 の壁紙を一つ</translation>
    </message>
    <message>
        <source>Monitors reported by %1 (wallpaper set by %2):</source>
        <extracomment>%1 is who reported them (RandR, sway, Plasma, Qt), %2 the backend&apos;s name (gnome, xfce, ...); both stay English</extracomment>
        <translation>%1 が報告したモニター (壁紙の設定: %2):</translation>
    </message>
    <message>
        <source>all monitors, spanned</source>
        <translation>すべてのモニターにまたがる壁紙</translation>
    </message>
    <message>
        <source>the tray program did not end; end it from its menu (Exit), then run restore again</source>
        <translation>常駐プログラムが終了しませんでした。メニュー (終了) から終了してから、もう一度 restore を実行してください</translation>
    </message>
    <message>
        <source>tray program ended</source>
        <translation>常駐プログラムを終了しました</translation>
    </message>
    <message>
        <source>no desktop whose wallpaper the program sets was found here</source>
        <translation>このプログラムが壁紙を設定するデスクトップが見つかりません</translation>
    </message>
    <message>
        <source>nothing to restore on %1: it forgets the wallpaper at logout, so the next login shows its own again</source>
        <extracomment>%1 is the backend&apos;s name (sway, x11, ...), which stays English</extracomment>
        <translation>%1 では戻すものがありません。ログアウトで壁紙を忘れるので、次のログインで元の壁紙に戻ります</translation>
    </message>
    <message>
        <source>nothing to restore on %1: the program cannot read what it showed</source>
        <translation>%1 では戻すものがありません。何が表示されていたかをプログラムが読み取れません</translation>
    </message>
    <message>
        <source>no wallpaper of %1 was kept (%2): the program has not changed it, or it was restored already</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file it would be kept in</extracomment>
        <translation>%1 の壁紙は保存されていません (%2)。プログラムが変えていないか、すでに戻してあります</translation>
    </message>
    <message>
        <source>nothing to give back on %1: it showed the calendar wallpaper already when the program first changed it; choose a wallpaper in the desktop&apos;s settings</source>
        <translation>%1 では戻すものがありません。プログラムが最初に変えたとき、すでにカレンダー壁紙が表示されていました。デスクトップの設定で壁紙を選んでください</translation>
    </message>
    <message>
        <source>restored the wallpaper of %1</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...)</extracomment>
        <translation>%1 の壁紙を戻しました</translation>
    </message>
    <message>
        <source>no tray program runs, and none is installed at %1</source>
        <translation>常駐プログラムは実行されておらず、%1 にもインストールされていません</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <translation>%1 を起動できません</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>after a file&apos;s name</comment>
        <translation>は読み込めません: %1</translation>
    </message>
    <message>
        <source>cannot be used: %1</source>
        <translation>使えません: %1</translation>
    </message>
    <message>
        <source>the kept wallpaper cannot be used (%1): restore cannot give the desktop&apos;s own wallpaper back; move the file away.</source>
        <translation>保存した壁紙は使えません (%1): restore でデスクトップ本来の壁紙を戻せません。ファイルを移動してください。</translation>
    </message>
    <message>
        <source>the kept wallpaper of %1 cannot be given back, nothing was changed: %2</source>
        <extracomment>%1 is the backend&apos;s name (gnome, xfce, ...), %2 the file and what is wrong with it</extracomment>
        <translation>%1 の保存した壁紙は戻せません。何も変更していません: %2</translation>
    </message>
    <message>
        <source>events:</source>
        <translation>予定:</translation>
    </message>
    <message>
        <source>the event source %1 cannot be read (%2): fix it or take it out of EventSources in %3.</source>
        <translation>予定のソース %1 を読めません (%2)。直すか、%3 の EventSources から外してください。</translation>
    </message>
    <message>
        <source>%1: one event</source>
        <extracomment>%1 is an event source (a file or a folder)</extracomment>
        <translation>%1: 予定 1 件</translation>
    </message>
    <message>
        <source>%1: %2 events</source>
        <extracomment>%1 is an event source (a file or a folder), %2 a number other than one</extracomment>
        <translation>%1: 予定 %2 件</translation>
    </message>
    <message>
        <source>%1: and %2 more skipped</source>
        <extracomment>%1 is an event source, %2 how many more events or files were skipped</extracomment>
        <translation>%1: ほかに %2 件を飛ばしました</translation>
    </message>
    <message>
        <source>--days takes a number of days from 1 to %1</source>
        <extracomment>%1 is the largest number of days</extracomment>
        <translation>--days には 1 から %1 までの日数を指定します</translation>
    </message>
    <message>
        <source>no event sources: give --events FILE or set EventSources in the settings</source>
        <translation>予定のソースがありません。--events ファイル を指定するか、設定で EventSources を設定してください</translation>
    </message>
    <message>
        <source>List the occurrences of the events in a window of days</source>
        <translation>数日の期間にある予定の回を一覧します</translation>
    </message>
    <message>
        <source>Lists the occurrences of the events of the event sources that overlap the window of N days
from DATE, one a line, sorted by start: START, END and SUMMARY separated by tabs, in local
time as YYYY-MM-DDTHH:MM, or YYYY-MM-DD for all-day events; END is exclusive. The sources
are the --events given, else EventSources in the settings.

A damaged event or file is skipped with a line on stderr and the rest is listed; the exit
status is 1 when a source could not be read at all.</source>
        <translation>DATE から N 日の期間に重なる予定のソースの予定の回を、開始順に 1 行に 1 つずつ一覧します。START、END、
SUMMARY をタブで区切り、ローカル時刻で YYYY-MM-DDTHH:MM、終日の予定は YYYY-MM-DD で示します。END は
含みません。ソースは指定した --events、なければ設定の EventSources です。

壊れた予定やファイルは stderr に 1 行出して飛ばし、残りを一覧します。ソースをまったく読めなかったとき
の終了コードは 1 です。</translation>
    </message>
    <message>
        <source>the first day of the window (default: today)</source>
        <translation>期間の最初の日 (既定: 今日)</translation>
    </message>
    <message>
        <source>the number of days of the window (default: 30)</source>
        <translation>期間の日数 (既定: 30)</translation>
    </message>
    <message>
        <source>The calendar flags&apos; defaults: sunday, no week numbers, top-right, 80; the saved
calendar settings and EventSources are not read, so that a script gets the same
picture anywhere.</source>
        <translation>カレンダーのフラグの既定値: sunday、週番号なし、top-right、80。保存されたカレンダーの設定と
EventSources は読まないので、スクリプトはどこでも同じ画像を得られます。</translation>
    </message>
    <message>
        <source>--store-secret takes an http, https or webcal address</source>
        <translation>--store-secret には http、https、webcal のアドレスを指定します</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>標準入力を読めません</translation>
    </message>
    <message>
        <source>the secret store did not keep it: %1</source>
        <extracomment>%1 is the secret store&apos;s own words</extracomment>
        <translation>シークレットストアに保存できませんでした: %1</translation>
    </message>
    <message>
        <source>keep the password of ADDRESS (the user name is in it), or its token, read from standard input, in the desktop&apos;s secret store; nothing listed</source>
        <translation>ADDRESS (ユーザー名を含む) のパスワードまたはトークンを標準入力から読み、デスクトップのシークレットストアに保存します。何も一覧しません</translation>
    </message>
    <message>
        <source>%1: fetched %2, changed %3</source>
        <extracomment>%1 is a calendar&apos;s address, %2 when it was last fetched, %3 when its copy last changed</extracomment>
        <translation>%1: 取得 %2、変更 %3</translation>
    </message>
    <message>
        <source>an .ics file, a folder of them, an http, https or webcal address, or eds: (the desktop&apos;s calendars); holidays:SOURCE for holidays; repeatable; replaces EventSources</source>
        <translation>.ics ファイル、そのフォルダー、http・https・webcal のアドレス、または eds: (デスクトップのカレンダー)。祝日は holidays:SOURCE。繰り返し指定可。EventSources の代わりに使います</translation>
    </message>
    <message>
        <source>calendar:</source>
        <translation>カレンダー:</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed; the calendar uses its default font</source>
        <extracomment>%1 is the setting&apos;s name, %2 a font family</extracomment>
        <translation>%1: フォントファミリー「%2」はインストールされていません。カレンダーは既定のフォントを使います</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a colour as #rrggbb; the calendar uses its own</source>
        <extracomment>%1 is the setting&apos;s name, %2 its value</extracomment>
        <translation>%1: 「%2」は #rrggbb 形式の色ではありません。カレンダーは本来の色を使います</translation>
    </message>
    <message>
        <source>1, 2 or 3 months: this one and the next ones (default 1)</source>
        <translation>1、2、3 か月: 今月とその次の月 (既定は 1)</translation>
    </message>
    <message>
        <source>an installed font family for the calendar (fc-list : family)</source>
        <translation>カレンダーに使うインストール済みのフォントファミリー (fc-list : family)</translation>
    </message>
    <message>
        <source>the colour of the month and year</source>
        <translation>月と年の色</translation>
    </message>
    <message>
        <source>the colour of the weekday names and week numbers</source>
        <translation>曜日と週番号の色</translation>
    </message>
    <message>
        <source>the colour of the day numbers</source>
        <translation>日付の数字の色</translation>
    </message>
    <message>
        <source>the colour of today&apos;s frame</source>
        <translation>今日の枠の色</translation>
    </message>
    <message>
        <source>the colour of the holidays&apos; numbers</source>
        <translation>祝日の数字の色</translation>
    </message>
    <message>
        <source>the colour of the mark under a day with events</source>
        <translation>予定のある日の下の印の色</translation>
    </message>
    <message>
        <source>%1 takes a colour as #rrggbb, not &apos;%2&apos;</source>
        <translation>%1 には #rrggbb 形式の色を指定します (「%2」ではなく)</translation>
    </message>
    <message>
        <source>%1: no font family &apos;%2&apos; is installed</source>
        <translation>%1: フォントファミリー「%2」はインストールされていません</translation>
    </message>
    <message>
        <source>off, or auto: the box&apos;s shade and the calendar&apos;s colours chosen from the picture so that every text stays legible</source>
        <translation>off または auto: 文字がすべて読めるよう、枠の濃淡とカレンダーの色を画像から選びます</translation>
    </message>
    <message>
        <source>last set:</source>
        <translation>最終設定:</translation>
    </message>
    <message>
        <source>an unknown desktop</source>
        <translation>不明なデスクトップ</translation>
    </message>
    <message>
        <source>%1, %2 (files reused)</source>
        <extracomment>%1 a date and time, %2 the desktop&apos;s name (X11 root window, sway, ...)</extracomment>
        <translation>%1、%2 (ファイルを再利用)</translation>
    </message>
    <message>
        <source>%1, %2 (composed)</source>
        <translation>%1、%2 (新たに作成)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>for the desktop&apos;s light or dark style: dark darkens the whole picture before the calendar is laid on it (default: light)</source>
        <translation>デスクトップのライトまたはダークスタイル用: ダークではカレンダーを載せる前に画像全体を暗くします (既定: ライト)</translation>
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
    <message>
        <source>not one of the values the setting takes</source>
        <translation>設定が取る値のどれでもありません</translation>
    </message>
    <message>
        <source>%1 is missing or not of its kind</source>
        <extracomment>%1 names the part of the kept state that is wrong, such as a settings key</extracomment>
        <translation>%1 がないか、種類が違います</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>too large to be a kept wallpaper</source>
        <translation>保存した壁紙にしては大きすぎます</translation>
    </message>
    <message>
        <source>not a kept wallpaper (%1)</source>
        <translation>保存した壁紙ではありません (%1)</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>the WallpaperCommand setting is set</source>
        <translation>WallpaperCommand が設定されています</translation>
    </message>
    <message>
        <source>%1=%2 names it</source>
        <translation>%1=%2 による指定</translation>
    </message>
    <message>
        <source>no desktop named; SWAYSOCK is set</source>
        <translation>デスクトップの指定なし、SWAYSOCK が設定済み</translation>
    </message>
    <message>
        <source>no desktop named; org.kde.plasmashell is on the session bus</source>
        <translation>デスクトップの指定なし、org.kde.plasmashell がセッションバスにあります</translation>
    </message>
    <message>
        <source>no desktop named; org.xfce.xfdesktop is on the session bus</source>
        <translation>デスクトップの指定なし、org.xfce.xfdesktop がセッションバスにあります</translation>
    </message>
    <message>
        <source>no desktop named; a Wayland display, and swaybg is installed</source>
        <translation>デスクトップの指定なし、Wayland ディスプレイがあり swaybg がインストール済み</translation>
    </message>
    <message>
        <source>no desktop named or found running; an X display</source>
        <translation>デスクトップの指定も起動中のものもなし、X ディスプレイあり</translation>
    </message>
    <message>
        <source>no desktop named, none found running, no display</source>
        <translation>デスクトップの指定なし、起動中のものなし、ディスプレイなし</translation>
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
    <name>Events</name>
    <message>
        <source>is not an iCalendar file</source>
        <translation>は iCalendar ファイルではありません</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>は空です</translation>
    </message>
    <message>
        <source>an event is cut short (no END:VEVENT) and skipped</source>
        <translation>予定が途中で切れているので (END:VEVENT がない) 飛ばしました</translation>
    </message>
    <message>
        <source>without a name</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; skipped: %2</source>
        <extracomment>%1 is the event&apos;s summary or UID, %2 why it is skipped</extracomment>
        <translation>予定「%1」を飛ばしました: %2</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読めません</translation>
    </message>
    <message>
        <source>it has no start (DTSTART)</source>
        <translation>開始 (DTSTART) がありません</translation>
    </message>
    <message>
        <source>its start (DTSTART) cannot be read</source>
        <translation>開始 (DTSTART) を読めません</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>開始より前に終わります</translation>
    </message>
    <message>
        <source>its rule (RRULE) cannot be read</source>
        <translation>規則 (RRULE) を読めません</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: unknown time zone %2, taken as local time</source>
        <extracomment>%1 is the event&apos;s summary, %2 a time zone&apos;s name from the file</extracomment>
        <translation>予定「%1」: 不明なタイムゾーン %2。ローカル時刻とみなしました</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>は読めません: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>は通常のファイルではありません</translation>
    </message>
    <message>
        <source>is larger than %1 MiB</source>
        <translation>は %1 MiB を超えています</translation>
    </message>
    <message>
        <source>event &quot;%1&quot; repeats too often: only its first %2 occurrences in the window are kept</source>
        <extracomment>%1 is the event&apos;s summary, %2 the number of occurrences kept</extracomment>
        <translation>予定「%1」は繰り返しが多すぎます。期間内の最初の %2 回だけを残します</translation>
    </message>
    <message>
        <source>event &quot;%1&quot;: its rule (RRULE) cannot be followed, only its first occurrence is kept</source>
        <translation>予定「%1」: 規則 (RRULE) をたどれないので、最初の回だけを残します</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>フォルダーを読めません</translation>
    </message>
    <message>
        <source>only http, https and webcal addresses are read</source>
        <translation>読めるのは http、https、webcal のアドレスだけです</translation>
    </message>
    <message>
        <source>not fetched yet</source>
        <translation>まだ取得していません</translation>
    </message>
    <message>
        <source>cannot be fetched: %1</source>
        <translation>取得できません: %1</translation>
    </message>
    <message>
        <source>the last fetch failed (%1); the copy of %2 is used</source>
        <extracomment>%1 is what went wrong (the server&apos;s or the network&apos;s words), %2 when the copy was fetched</extracomment>
        <translation>前回の取得に失敗しました (%1)。%2 のコピーを使います</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars cannot be read: their module cannot be loaded (%1)</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>デスクトップのカレンダーを読めません: そのモジュールを読み込めません (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) are not running</source>
        <translation>デスクトップのカレンダー (Evolution Data Server) が動いていません</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) do not answer (waited %1 seconds)</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>デスクトップのカレンダー (Evolution Data Server) が応答しません (%1 秒待ちました)</translation>
    </message>
    <message>
        <source>the desktop&apos;s calendars (Evolution Data Server) cannot be reached: %1</source>
        <extracomment>%1 is the service&apos;s own words</extracomment>
        <translation>デスクトップのカレンダー (Evolution Data Server) に接続できません: %1</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has none)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for</extracomment>
        <translation>%1 という名前または UID のカレンダーはデスクトップにありません (カレンダーはひとつもありません)</translation>
    </message>
    <message>
        <source>no calendar of the desktop is named %1 or has that UID (it has: %2)</source>
        <extracomment>%1 is the calendar&apos;s name or UID asked for, %2 the names of the calendars there are</extracomment>
        <translation>%1 という名前または UID のカレンダーはデスクトップにありません (あるもの: %2)</translation>
    </message>
    <message>
        <source>does not answer (waited %1 seconds)</source>
        <extracomment>of one of the desktop&apos;s calendars; %1 is a number of seconds</extracomment>
        <translation>応答しません (%1 秒待ちました)</translation>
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
    <name>TFormAddress</name>
    <message>
        <source>Calendar address</source>
        <translation>カレンダーのアドレス</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s secret store, never in the settings.</source>
        <translation>パスワードはデスクトップのシークレットストアに保存し、設定には書きません。</translation>
    </message>
    <message>
        <source>An http, https or webcal address of an iCalendar file.</source>
        <translation>iCalendar ファイルの http、https、webcal のアドレス。</translation>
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
    <message>
        <source>Cannot show %1 in the preview: %2</source>
        <extracomment>%1 is the picture&apos;s path, %2 the decoder&apos;s own words (English).</extracomment>
        <translation>%1 をプレビューに表示できません: %2</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>予定表</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>表示しない</translation>
    </message>
    <message>
        <source>Event titles</source>
        <translation>件名つき</translation>
    </message>
    <message>
        <source>Days and times only</source>
        <translation>日時のみ</translation>
    </message>
    <message>
        <source>Click for what the list of coming events beside the calendar shows</source>
        <translation>クリックで今後の予定の一覧に表示する内容を選択</translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation>先の日数</translation>
    </message>
    <message>
        <source>Click for how many days the agenda looks ahead, today the first</source>
        <translation>クリックで予定表が先を見る日数を選択 (今日から)</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Add file…</source>
        <translation>ファイル…</translation>
    </message>
    <message>
        <source>Add an iCalendar file (.ics)</source>
        <translation>iCalendar ファイル (.ics) を追加</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>フォルダー…</translation>
    </message>
    <message>
        <source>Add a folder of .ics files, one event a file</source>
        <translation>.ics ファイルのフォルダーを追加 (1 ファイルに 1 件の予定)</translation>
    </message>
    <message>
        <source>Add address…</source>
        <translation>アドレス…</translation>
    </message>
    <message>
        <source>Add a calendar published at an http, https or webcal address</source>
        <translation>http、https、webcal のアドレスで公開されたカレンダーを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove the selected calendar from the list</source>
        <translation>選択したカレンダーを一覧から削除</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>Draw the days of the selected calendar as holidays</source>
        <translation>選択したカレンダーの日を祝日として描く</translation>
    </message>
    <message>
        <source>%1 (holidays)</source>
        <extracomment>A calendar whose days are drawn as holidays; %1 is its file, folder or address.</extracomment>
        <translation>%1 (祝日)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a calendar&apos;s file, folder or address, %2 the first thing wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The calendars could not be saved to %1.</source>
        <translation>カレンダーを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Add a calendar file</source>
        <translation>カレンダーファイルを追加</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics *.ICS)</source>
        <translation>iCalendar ファイル (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add a folder of calendar files</source>
        <translation>カレンダーファイルのフォルダーを追加</translation>
    </message>
    <message>
        <source>Folder of calendar files</source>
        <translation>カレンダーファイルのフォルダー</translation>
    </message>
    <message>
        <source>This is not an http, https or webcal address.</source>
        <translation>http、https、webcal のアドレスではありません。</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store: %1</source>
        <extracomment>%1 is the secret store&apos;s own words.</extracomment>
        <translation>パスワードをデスクトップのシークレットストアに保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月数</translation>
    </message>
    <message>
        <source>Click for how many months it shows: this one and the next</source>
        <translation>クリックで表示する月数を切り替え: 今月と次の月</translation>
    </message>
    <message>
        <source>Month and year</source>
        <translation>月と年</translation>
    </message>
    <message>
        <source>Weekday names</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Day numbers</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Today&apos;s frame</source>
        <translation>今日の枠</translation>
    </message>
    <message>
        <source>Days with events</source>
        <translation>予定のある日</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>The font the calendar is drawn in</source>
        <translation>カレンダーを描くフォント</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The calendar&apos;s own font, as designed.</extracomment>
        <translation>既定</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Click to choose the colour of: %1</source>
        <translation>クリックで色を選択: %1</translation>
    </message>
    <message>
        <source>Designed colours</source>
        <translation>元の色</translation>
    </message>
    <message>
        <source>Click to draw the calendar in its own colours again</source>
        <translation>クリックでカレンダーを元の色に戻す</translation>
    </message>
    <message>
        <source>Legibility</source>
        <translation>読みやすさ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Click to let the picture choose the box&apos;s shade and the colours, so that the calendar stays legible</source>
        <translation>クリックすると、枠の濃淡と色を画像に合わせて選び、カレンダーを読みやすく保ちます</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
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
    <message>
        <source>too many requests are waiting; try again when the running ones are done</source>
        <translation>待っている要求が多すぎます。実行中のものが終わってから、もう一度試してください</translation>
    </message>
    <message>
        <source>the program is ending</source>
        <translation>プログラムを終了しています</translation>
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
