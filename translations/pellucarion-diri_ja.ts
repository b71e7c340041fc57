<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</context>
<context>
    <name>house</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
</TS>
