<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Composer</name>
    <message>
        <source>解の数: 数えています</source>
        <translation>Solutions: counting</translation>
    </message>
    <message>
        <source>解の数の最少: %1 以上</source>
        <translation>Fewest solutions: %1 or more</translation>
    </message>
    <message>
        <source>解の数の最少: %1</source>
        <translation>Fewest solutions: %1</translation>
    </message>
    <message>
        <source>解の検査中</source>
        <translation>Checking the solutions</translation>
    </message>
    <message>
        <source>問題を作成中</source>
        <translation>Making a puzzle</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>ｻｲｽﾞ入力(4～12)</source>
        <translation>Size (4-12)</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>各マスには階数の違うビルが建っています．</source>
        <translation>Each cell holds a building of some height.</translation>
    </message>
    <message>
        <source>各方向からの矢印及び数字はその方向から見えるビルの数をあらわしており，その数をヒントにどこに何階のビルが建っているかをすべて回答することが目的です．</source>
        <translation>The arrows and numbers around the field tell how many buildings are seen from that side; use them to find the height of the building in every cell.</translation>
    </message>
    <message>
        <source>ただし，以下の条件を満たさないといけません．</source>
        <translation>The buildings must also obey these rules:</translation>
    </message>
    <message>
        <source>・縦，横各列において１つの列の中に同じ階のビルはありません．</source>
        <translation>- No row or column holds two buildings of the same height.</translation>
    </message>
    <message>
        <source>・建っているビルの階は１階から敷地のマス数分の高さまでのビルとなります．（６＊６の敷地の場合，縦横各列に１階～６階のビルが建っています）</source>
        <translation>- Heights run from 1 up to the number of cells in a row (on a 6x6 field, every row and column holds heights 1 to 6).</translation>
    </message>
    <message>
        <source>マウス左クリック ：外側から見えるビル数をセットします．</source>
        <translation>Left click: set how many buildings are seen.</translation>
    </message>
    <message>
        <source>マウス右クリック ：セットしたビル数をクリアします．</source>
        <translation>Right click: clear the number set.</translation>
    </message>
    <message>
        <source>数字バークリック：セットするビル数を選択します．</source>
        <translation>Number bar click: pick the number to set.</translation>
    </message>
    <message>
        <source>「全クリア」　　　　：全てのビル数をクリアします．</source>
        <translation>"Clear all": clear every number.</translation>
    </message>
    <message>
        <source>「解答モードへ」　：解答モードへ移行します．</source>
        <translation>"Solve mode": go to solving.</translation>
    </message>
    <message>
        <source>マウス左クリック：フィールドにビルをセットします．</source>
        <translation>Left click: place a building.</translation>
    </message>
    <message>
        <source>マウス右クリック：セットしたビルをクリアします．</source>
        <translation>Right click: clear the building.</translation>
    </message>
    <message>
        <source>数字バークリック：セットするビルを選択します．</source>
        <translation>Number bar click: pick the height.</translation>
    </message>
    <message>
        <source>「一つ戻る」   　　：セットしたビルを一つ戻します．</source>
        <translation>"Undo": take back the last building.</translation>
    </message>
    <message>
        <source>「最初に戻る」  　：解答モードの初期状態に戻ります．</source>
        <translation>"Restart": back to the empty field.</translation>
    </message>
    <message>
        <source>「自動解答」  　　：自動解答を行います．</source>
        <translation>"Auto solve": let the solver work.</translation>
    </message>
    <message>
        <source>「作製モードへ」 ：作製モードへ移行します．</source>
        <translation>"Edit mode": go to editing.</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>サイズ変更</source>
        <translation>Board Size</translation>
    </message>
    <message>
        <source>ルール説明</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>操作説明(作成時)</source>
        <translation>How to Edit</translation>
    </message>
    <message>
        <source>操作説明(解答時)</source>
        <translation>How to Solve</translation>
    </message>
    <message>
        <source>整数を入力してください。</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>4 から 12 までの整数を入力してください。</source>
        <translation>Please enter a whole number from 4 to 12.</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>書き込みに失敗しました。</source>
        <translation>Writing failed.</translation>
    </message>
    <message>
        <source>書き込みが許可されていません。</source>
        <translation>Writing is not permitted.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません。</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります。</source>
        <translation>A folder of that name exists.</translation>
    </message>
    <message>
        <source>入出力エラーが起きました。</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message>
        <source>装置が使えません。</source>
        <translation>The device is not available.</translation>
    </message>
    <message>
        <source>エラー番号 %1</source>
        <translation>Error number %1</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
    <message>
        <source>%1 で印刷できませんでした。
%2</source>
        <translation>Could not print on %1.
%2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>自動(&amp;A)</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>日本語(&amp;J)</source>
        <translation>日本語 (&amp;Japanese)</translation>
    </message>
    <message>
        <source>English(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>表示言語(&amp;D)</source>
        <translation>&amp;Display Language</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Display Language</translation>
    </message>
    <message>
        <source>表示言語は次に起動したときに切り替わります。</source>
        <translation>The display language changes the next time zigguret starts.</translation>
    </message>
</context>
<context>
    <name>LiveCount</name>
    <message>
        <source>解:調査中</source>
        <translation>Sol: counting</translation>
    </message>
    <message>
        <source>解:1つ</source>
        <translation>Sol: one</translation>
    </message>
    <message>
        <source>解:複数</source>
        <translation>Sol: many</translation>
    </message>
    <message>
        <source>解:なし</source>
        <translation>Sol: none</translation>
    </message>
    <message>
        <source>解:不明</source>
        <translation>Sol: unknown</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ﾃﾞｰﾀ読込(&amp;O)	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀ保存(&amp;R)	Ctrl+R</source>
        <translation>Save &amp;As...	Ctrl+R</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ形式で保存(&amp;T)</source>
        <translation>Save as &amp;Text...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀの設定(&amp;R)...</source>
        <translation>Printe&amp;r Setup...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ルール説明(&amp;R)</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>操作説明(作成時)(&amp;M)</source>
        <translation>How to &amp;Edit</translation>
    </message>
    <message>
        <source>操作説明(解答時)(&amp;A)</source>
        <translation>How to &amp;Solve</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>解の検査(&amp;C)	Ctrl+K</source>
        <translation>&amp;Check Solutions	Ctrl+K</translation>
    </message>
    <message>
        <source>問題の自動作成(&amp;G)...	Ctrl+G</source>
        <translation>&amp;Generate Puzzle...	Ctrl+G</translation>
    </message>
    <message>
        <source>問題をｺﾋﾟｰ(&amp;Y)	Ctrl+C</source>
        <translation>Cop&amp;y Puzzle	Ctrl+C</translation>
    </message>
    <message>
        <source>問題を貼り付け(&amp;V)	Ctrl+V</source>
        <translation>&amp;Paste Puzzle	Ctrl+V</translation>
    </message>
    <message>
        <source>1つ戻る(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>解の数を常に表示(&amp;L)</source>
        <translation>A&amp;lways Count Solutions</translation>
    </message>
    <message>
        <source>ﾐｽを表示(&amp;M)</source>
        <translation>Show &amp;Mistakes</translation>
    </message>
    <message>
        <source>ﾒﾓを自動で消す(&amp;N)</source>
        <translation>Clear &amp;Notes Automatically</translation>
    </message>
    <message>
        <source>問題集を作る(&amp;B)...</source>
        <translation>Make a Puzzle &amp;Book...</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ｻｲｽﾞ(&amp;W)</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>作問(&amp;K)</source>
        <translation>&amp;Compose</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>正解です！　おめでとうございます　　　　　</source>
        <translation>Solved! Congratulations!</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>設定ファイル %1 は大きすぎるため読み込みません。既定の設定で続けます。</source>
        <translation>The settings file %1 is too large to read; going on with the default settings.</translation>
    </message>
    <message>
        <source>設定を保存できません: %1</source>
        <translation>Cannot save the settings: %1</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>経過時間: %1 秒</source>
        <translation>Elapsed: %1 s</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>簡易ジグレットパズル</source>
        <translation>Zigguret Puzzle</translation>
    </message>
</context>
</TS>
