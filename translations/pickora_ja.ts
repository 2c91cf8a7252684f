<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Pickora icon</source>
        <translation>Pickora のアイコン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PickoraDialog</name>
    <message>
        <source>Your Ballpicks:</source>
        <translation>予想数字:</translation>
    </message>
    <message>
        <source>Your Ballpicks</source>
        <translation>予想数字</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>情報(&amp;A)</translation>
    </message>
    <message>
        <source>Number Options</source>
        <translation>数字の設定</translation>
    </message>
    <message>
        <source> Number Options </source>
        <translation> 数字の設定 </translation>
    </message>
    <message>
        <source>Numbers Required:</source>
        <translation>数字の個⁠数:</translation>
    </message>
    <message>
        <source>Sets Required:</source>
        <translation>口数:</translation>
    </message>
    <message>
        <source>Numbers Required</source>
        <translation>数字の個数</translation>
    </message>
    <message>
        <source>Numbers Required spin</source>
        <translation>数字の個数のスピン ボタン</translation>
    </message>
    <message>
        <source>Sets Required</source>
        <translation>口数</translation>
    </message>
    <message>
        <source>Sets Required spin</source>
        <translation>口数のスピン ボタン</translation>
    </message>
    <message>
        <source>Sort Options</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source> Sort Options </source>
        <translation> 並べ替え </translation>
    </message>
    <message>
        <source>Display Sorted</source>
        <translation>並べ替える</translation>
    </message>
    <message>
        <source>Ascending Order</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending Order</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>表示</translation>
    </message>
    <message>
        <source> Display Options </source>
        <translation> 表示 </translation>
    </message>
    <message>
        <source>Display Horizontally</source>
        <translation>横に並べる</translation>
    </message>
    <message>
        <source>Display Vertically</source>
        <translation>縦に並べる</translation>
    </message>
</context>
<context>
    <name>pickora::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number from %2 to %3</source>
        <translation>「%1」は %2 から %3 までの数ではありません</translation>
    </message>
</context>
<context>
    <name>pickora::HeaderLines</name>
    <message>
        <source>Printed: %1 at %2</source>
        <translation>印刷日時: %1 %2</translation>
    </message>
    <message>
        <source>Your Ballpicks Are:</source>
        <translation>予想数字:</translation>
    </message>
</context>
<context>
    <name>pickora::PasswordBox</name>
    <message>
        <source>The print server %1 asks for the password of the user %2.</source>
        <extracomment>%1 is the print server&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>印刷サーバー %1 がユーザー %2 のパスワードを求めています。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
</context>
<context>
    <name>pickora::PrintFailures</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>既定のプリンターが選択されていません</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>選択されたプリンターは無効です</translation>
    </message>
    <message>
        <source>The print-out was abandoned</source>
        <translation>印刷を中止しました</translation>
    </message>
    <message>
        <source>no reason given</source>
        <extracomment>Stands for the reason after a colon when the system gave none.</extracomment>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>The printer %1 is no longer there: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>プリンター %1 はもうありません: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the print system&apos;s own reason.</extracomment>
        <translation>プリンター %1 がジョブを受け付けませんでした: %2</translation>
    </message>
</context>
<context>
    <name>pickora::PrintSystem</name>
    <message>
        <source>The print system does not answer</source>
        <translation>印刷システムが応答しません</translation>
    </message>
    <message>
        <source>Cannot read the print file %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>印刷ファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>%1 の印刷システムに接続できません: %2</translation>
    </message>
    <message>
        <source>The print system at %1 closed the connection without answering</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>%1 の印刷システムが応答せずに接続を閉じました</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 failed: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>%1 の印刷システムとの接続に失敗しました: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the password of the user %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>%1 の印刷システムはユーザー %2 のパスワードを受け付けませんでした</translation>
    </message>
    <message>
        <source>The print system at %1 asked for the password of the user %2, and none was given</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>%1 の印刷システムがユーザー %2 のパスワードを求めましたが、入力されませんでした</translation>
    </message>
    <message>
        <source>The print system at %1 did not accept the user %2 as the one printing</source>
        <extracomment>%1 is the print system&apos;s address, %2 the user&apos;s name.</extracomment>
        <translation>%1 の印刷システムはユーザー %2 による印刷を認めませんでした</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the request</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>%1 の印刷システムが要求を確認する前に接続が切れました</translation>
    </message>
    <message>
        <source>The print system at %1 broke off its answer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 the system&apos;s own reason.</extracomment>
        <translation>%1 の印刷システムの応答が途中で途切れました: %2</translation>
    </message>
    <message>
        <source>The print system at %1 refused the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>%1 の印刷システムが要求を拒否しました: %2</translation>
    </message>
    <message>
        <source>The print system at %1 kept refusing the request: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>%1 の印刷システムが要求を拒否し続けました: %2</translation>
    </message>
    <message>
        <source>The default printer %1 set in %2 is not there</source>
        <extracomment>%1 is the printer&apos;s name, %2 where the user set it: an environment variable&apos;s name (LPDEST, PRINTER) or a settings file&apos;s path.</extracomment>
        <translation>%2 で設定された既定のプリンター %1 が見つかりません</translation>
    </message>
    <message>
        <source>The print system at %1 did not name the default printer: %2</source>
        <extracomment>%1 is the print system&apos;s address, %2 its own reason.</extracomment>
        <translation>%1 の印刷システムから既定のプリンターを取得できませんでした: %2</translation>
    </message>
    <message>
        <source>The print system at %1 did not give the settings of the printer %2: %3</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name, %3 the system&apos;s own reason.</extracomment>
        <translation>%1 の印刷システムからプリンター %2 の設定を取得できませんでした: %3</translation>
    </message>
    <message>
        <source>The connection to the print system at %1 broke before it confirmed the job: the printer %2 may have taken it</source>
        <extracomment>%1 is the print system&apos;s address, %2 the printer&apos;s name.</extracomment>
        <translation>%1 の印刷システムがジョブを確認する前に接続が切れました: プリンター %2 がジョブを受け付けた可能性があります</translation>
    </message>
    <message>
        <source>The print system at %1 cannot be reached: no such host is known</source>
        <extracomment>%1 is the print system&apos;s address.</extracomment>
        <translation>%1 の印刷システムに接続できません: そのようなホストは見つかりません</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: the print system&apos;s answer gives it no number</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>プリンター %1 がジョブを受け付けませんでした: 印刷システムの応答にジョブ番号がありません</translation>
    </message>
</context>
<context>
    <name>pickora::PrinterSurface</name>
    <message>
        <source>The printer did not start a new page</source>
        <translation>プリンターが新しいページを開始しませんでした</translation>
    </message>
</context>
<context>
    <name>pickora::Printing</name>
    <message>
        <source>Cannot make the print file: the temporary folder %1 cannot be written to</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>印刷ファイルを作成できません: 一時フォルダー %1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s own reason.</extracomment>
        <translation>%1 に印刷ファイルを書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot make the print file: %1</source>
        <extracomment>%1 is the system&apos;s own reason.</extracomment>
        <translation>印刷ファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>The printer did not finish the print-out</source>
        <translation>プリンターが印刷を完了しませんでした</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>印刷中です</translation>
    </message>
    <message>
        <source>Cannot write the print file in %1: the file on disk is not what was written</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>%1 に印刷ファイルを書き込めません: ディスク上のファイルが書き込んだ内容と一致しません</translation>
    </message>
</context>
<context>
    <name>pickora::TAboutBox</name>
    <message>
        <source>Technical Support: call %1 or write to %2</source>
        <translation>テクニカル サポート: 電話 %1 またはメール %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>pickora::TPickoraDialog</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The text was not added: its runs of characters without a space are too long for the list to show (the longest has %1).</source>
        <translation>テキストを追加しませんでした。空白のない文字の並びが長すぎて、リストに表示できません (最長 %1 文字)。</translation>
    </message>
    <message>
        <source>Maximum Number is 48.</source>
        <translation>数字は最大 48 までです。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>You must generate some Numbers before Printing!</source>
        <translation>印刷する前に数字を生成してください。</translation>
    </message>
    <message>
        <source>Numbers sent to Printer</source>
        <translation>数字をプリンターに送信しました</translation>
    </message>
</context>
<context>
    <name>pickora::UpDown</name>
    <message>
        <source>Up</source>
        <extracomment>The arrow that steps the number up, as a screen reader names it.</extracomment>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The arrow that steps the number down, as a screen reader names it.</extracomment>
        <translation>下へ</translation>
    </message>
</context>
<context>
    <name>pickora::WinPageSurface</name>
    <message>
        <source>The font for the printer %1 could not be made: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 用のフォントを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be drawn: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 用のテキストを描画できませんでした: %2</translation>
    </message>
    <message>
        <source>The text for the printer %1 could not be measured: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 用のテキストを測定できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>pickora::WinPrintJob</name>
    <message>
        <source>The printer %1 did not start a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 がページを開始しませんでした: %2</translation>
    </message>
    <message>
        <source>The printer %1 did not take a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 がページを受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>The printer %1 could not draw a page: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 でページを描画できませんでした: %2</translation>
    </message>
    <message>
        <source>The job could not be released to the printer %1: %2</source>
        <extracomment>The job was held in the print queue until the printer had all of it, and the queue would not let it go to the printer; it is deleted. %1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>ジョブをプリンター %1 に送り出せませんでした: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be prepared for printing: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>プリンター %1 の印刷準備ができません: %2</translation>
    </message>
    <message>
        <source>The printer %1 cannot be reached: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason (the print spooler has stopped, access is denied, ...).</extracomment>
        <translation>プリンター %1 に接続できません: %2</translation>
    </message>
    <message>
        <source>system error %1</source>
        <extracomment>%1 is the system&apos;s number for the error.</extracomment>
        <translation>システム エラー %1</translation>
    </message>
    <message>
        <source>The job for the printer %1 was deleted in the print queue</source>
        <extracomment>Someone deleted the job in Windows&apos; print queue. %1 is the printer&apos;s name.</extracomment>
        <translation>プリンター %1 のジョブが印刷キューで削除されました</translation>
    </message>
    <message>
        <source>There is no room left on the disk to spool the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>プリンター %1 のジョブをスプールするためのディスク領域が足りません</translation>
    </message>
    <message>
        <source>The system ran out of memory while spooling the job for the printer %1</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>プリンター %1 のジョブをスプール中にシステムのメモリが不足しました</translation>
    </message>
    <message>
        <source>The job for the printer %1 was abandoned while it was spooled</source>
        <extracomment>The job was given up while it was being spooled. %1 is the printer&apos;s name.</extracomment>
        <translation>プリンター %1 のジョブはスプール中に中止されました</translation>
    </message>
    <message>
        <source>The print spooler refused the job for the printer %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the system&apos;s own reason.</extracomment>
        <translation>印刷スプーラーがプリンター %1 のジョブを拒否しました: %2</translation>
    </message>
</context>
</TS>
