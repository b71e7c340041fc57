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
        <source>Usage: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]
Install a random picture of DIRECTORY (default: the collection directory saved by
Pellucarion Diri) as the calendar wallpaper, as the tray program&apos;s timed change does.
</source>
        <translation>使い方: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]
DIRECTORY (既定: Pellucarion Diri が保存したコレクションのフォルダー) から画像を一つ選んで、
常駐プログラムの定期変更と同じようにカレンダー壁紙に設定します。
</translation>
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
        <source>
  --help     show this help; COMMAND --help shows a command&apos;s own
  --version  show the version
</source>
        <translation>
  --help     このヘルプを表示 (COMMAND --help で各コマンドのヘルプ)
  --version  バージョンを表示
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
        <source>
The wallpaper is composed at the primary screen&apos;s size with today&apos;s calendar, written to
Pellucarion.bmp in the program&apos;s data directory, and set on the desktop; the settings file
then records the picture and today&apos;s date.

Options:
  --stretch       stretch the picture to the screen
  --no-stretch    centre it unscaled (default: the saved setting, stretch when none)
  --screen WxH    compose at this size instead of the primary screen&apos;s
  -v, --verbose   print the installed picture
  -h, --help      show this help

</source>
        <translation>
壁紙は今日のカレンダー付きで主画面の大きさに作られ、プログラムのデータフォルダーの
Pellucarion.bmp に書き出されてデスクトップに設定されます。設定ファイルには画像と今日の日付が
記録されます。

オプション:
  --stretch       画像を画面に引き伸ばす
  --no-stretch    拡大せずに中央に置く (既定: 保存された設定、なければ引き伸ばす)
  --screen WxH    主画面ではなくこの大きさで作る
  -v, --verbose   設定した画像を表示
  -h, --help      このヘルプを表示

</translation>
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
</context>
<context>
    <name>DirectoryListBox</name>
    <message>
        <source>Cannot change to directory %1</source>
        <translation>フォルダー %1 を開けません</translation>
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
