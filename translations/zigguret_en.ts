<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoardAccessibility</name>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>マス目</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>数字の選択</source>
        <translation>Number bar</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>高さ%1</source>
        <translation>height %1</translation>
    </message>
    <message>
        <source>メモ %1</source>
        <translation>notes %1</translation>
    </message>
    <message>
        <source>候補 %1</source>
        <translation>candidates %1</translation>
    </message>
    <message>
        <source>誤り</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>%1行%2列：%3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1列目</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1行目</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1のヒント</source>
        <translation>%1 clues</translation>
    </message>
    <message>
        <source>上</source>
        <translation>top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>作成モード</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>解答モード</source>
        <translation>Solving</translation>
    </message>
    <message>
        <source>解答モードへ</source>
        <translation>Solve mode</translation>
    </message>
    <message>
        <source>作成モードへ</source>
        <translation>Edit mode</translation>
    </message>
    <message>
        <source>最初に戻る</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>全クリア</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>1つ戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>自動解答</source>
        <translation>Auto solve</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>この問題には解が複数あります。</source>
        <translation>This puzzle has more than one solution.</translation>
    </message>
    <message>
        <source>この問題には解がありません。</source>
        <translation>This puzzle has no solution.</translation>
    </message>
    <message>
        <source>この問題の解を確かめられませんでした（SAT ﾓｼﾞｭｰﾙがないか、ﾒﾓﾘが足りません）。</source>
        <translation>The solution of this puzzle could not be checked (no SAT module, or not enough memory).</translation>
    </message>
    <message>
        <source>%1
%2
問題集には解が1つだけの問題を載せます（解答を付けないときは載せられます）。</source>
        <translation>%1
%2
A book holds only puzzles with exactly one solution (unless it has no answers).</translation>
    </message>
    <message>
        <source>問題集を作る</source>
        <translation>Make a Puzzle Book</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙから(&amp;F)</source>
        <translation>From &amp;files</translation>
    </message>
    <message>
        <source>自動作成(&amp;G)</source>
        <translation>&amp;Generated</translation>
    </message>
    <message>
        <source>追加(&amp;A)...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>外す(&amp;D)</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>ﾚﾀｰ (Letter)</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>ﾚｲｱｳﾄ</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰ(&amp;V)...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <source>PDFに保存(&amp;S)...</source>
        <translation>&amp;Save as PDF...</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>%1
問題が正常に読み込めません</source>
        <translation>%1
The puzzle could not be read</translation>
    </message>
    <message>
        <source>問題集を作成中</source>
        <translation>Making the puzzle book</translation>
    </message>
    <message>
        <source>問題の作成: %1 / %2 問</source>
        <translation>Making puzzles: %1 / %2</translation>
    </message>
    <message>
        <source>解の確認: %1 / %2 問</source>
        <translation>Checking solutions: %1 / %2</translation>
    </message>
    <message>
        <source>問題 %1</source>
        <translation>Puzzle %1</translation>
    </message>
    <message>
        <source>制限時間内に作れたのは %1 問のうち %2 問です。</source>
        <translation>Within the time limit, %2 of %1 puzzles were made.</translation>
    </message>
    <message>
        <source>問題がありません。「追加」で問題のﾌｧｲﾙを選んでください。</source>
        <translation>There are no puzzles. Choose puzzle files with &quot;Add&quot;.</translation>
    </message>
    <message>
        <source>最後にまとめる</source>
        <translation>All at the end</translation>
    </message>
    <message>
        <source>各ﾍﾟｰｼﾞの後</source>
        <translation>After each page</translation>
    </message>
    <message>
        <source>付けない</source>
        <translation>None</translation>
    </message>
</context>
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
    <message>
        <source>上</source>
        <translation>top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>%1列目</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1行目</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>取り除けるヒントがあるかは、調べきれませんでした（%1）。</source>
        <translation>Whether any clue can be removed could not be settled (%1).</translation>
    </message>
    <message>
        <source>どのヒントも欠かせません。</source>
        <translation>Every clue is needed.</translation>
    </message>
    <message>
        <source>取り除いても解が1つのままのヒント:</source>
        <translation>Clues that can go with the solution staying unique:</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>
ほかのヒントは調べきれませんでした（%1）。</source>
        <translation>
The other clues could not be settled (%1).</translation>
    </message>
    <message>
        <source>【入力したビル】</source>
        <translation>[Buildings entered]</translation>
    </message>
    <message>
        <source>重なった高さも、合わないヒントもありません。</source>
        <translation>No repeated heights and no clue broken.</translation>
    </message>
    <message>
        <source>%1に高さ %2 が2つ以上あります。</source>
        <translation>%1 holds height %2 more than once.</translation>
    </message>
    <message>
        <source>%1 のヒント %2 に対し、見えるビルは %3 です。</source>
        <translation>The %1 clue %2 sees %3 buildings.</translation>
    </message>
    <message>
        <source>解と違う場所にあるビルがあります。</source>
        <translation>Some buildings differ from the solution.</translation>
    </message>
    <message>
        <source>盤面は完成していて、解と一致しています。</source>
        <translation>The field is complete and matches the solution.</translation>
    </message>
    <message>
        <source>ここまでのビルは解と一致しています。</source>
        <translation>The buildings so far match the solution.</translation>
    </message>
    <message>
        <source>時間切れ</source>
        <translation>out of time</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>第二の解法エンジンがありません</source>
        <translation>the second solving engine is missing</translation>
    </message>
    <message>
        <source>メモリ不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>推論の繰り返しだけで解けます。</source>
        <translation>Solved by repeated deduction alone.</translation>
    </message>
    <message>
        <source>1段階の仮置きが必要です。</source>
        <translation>Needs one level of trial.</translation>
    </message>
    <message>
        <source>2段階の仮置きが必要です。</source>
        <translation>Needs two levels of trial.</translation>
    </message>
    <message>
        <source>自動解答では解けません。</source>
        <translation>Auto solve cannot solve it.</translation>
    </message>
    <message>
        <source>解が複数あります。</source>
        <translation>There is more than one solution.</translation>
    </message>
    <message>
        <source>解がありません。</source>
        <translation>There is no solution.</translation>
    </message>
    <message>
        <source>丸で囲んだマスが、2つの解で高さの違う最初のマスです（別の解では %1）。</source>
        <translation>The circled cell is the first where two solutions differ (%1 in the other).</translation>
    </message>
    <message>
        <source>解がありません。このヒントを満たす盤面はありません。</source>
        <translation>There is no solution: no field meets these clues.</translation>
    </message>
    <message>
        <source>解は1つです。</source>
        <translation>There is exactly one solution.</translation>
    </message>
    <message>
        <source>難しさ: </source>
        <translation>Grade: </translation>
    </message>
    <message>
        <source>難しさ: 調べきれませんでした（%1）。</source>
        <translation>Grade: could not be settled (%1).</translation>
    </message>
    <message>
        <source>ヒントの数: %1</source>
        <translation>Clues: %1</translation>
    </message>
    <message>
        <source>解の数はわかりませんでした。</source>
        <translation>The number of solutions is unknown.</translation>
    </message>
    <message>
        <source>理由: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>問題のURLでもゲームIDでもありません。</source>
        <translation>This is neither a puzzle URL nor a game id.</translation>
    </message>
    <message>
        <source>別の種類のパズルのURLです。</source>
        <translation>This is the URL of another kind of puzzle.</translation>
    </message>
    <message>
        <source>盤面が正方形ではありません。</source>
        <translation>The field is not square.</translation>
    </message>
    <message>
        <source>盤面のサイズが 4～12 ではありません。</source>
        <translation>The field size is not 4 to 12.</translation>
    </message>
    <message>
        <source>盤面のサイズより大きいヒントがあります。</source>
        <translation>A clue is larger than the field size.</translation>
    </message>
    <message>
        <source>「0」のヒントがあります。このパズルのヒントにはなりません。</source>
        <translation>A clue is &quot;0&quot;, which this puzzle has no use for.</translation>
    </message>
    <message>
        <source>盤面に最初から置かれたビルがあります。このプログラムの問題には置けません。</source>
        <translation>The field has buildings placed from the start, which this program&apos;s puzzles cannot hold.</translation>
    </message>
    <message>
        <source>「?」のヒントがあります。</source>
        <translation>A clue is &quot;?&quot;.</translation>
    </message>
    <message>
        <source>ヒントが途中で終わっています。</source>
        <translation>The clues end too early.</translation>
    </message>
    <message>
        <source>ヒントの後に余分な文字があります。</source>
        <translation>There is more text after the clues.</translation>
    </message>
    <message>
        <source>ヒントとして読めない文字があります。</source>
        <translation>Some characters cannot be read as clues.</translation>
    </message>
    <message>
        <source>問題を貼り付けられません。
</source>
        <translation>The puzzle cannot be pasted.
</translation>
    </message>
    <message>
        <source>
問題はそのままです。</source>
        <translation>
The puzzle is unchanged.</translation>
    </message>
    <message>
        <source>問題の自動作成を中止しました。</source>
        <translation>The puzzle generation was stopped.</translation>
    </message>
    <message>
        <source>制限時間内に問題を作れませんでした。</source>
        <translation>No puzzle was made within the time limit.</translation>
    </message>
    <message>
        <source>
解の数は %1 以上から減りませんでした。</source>
        <translation>
The solutions did not drop below %1 or more.</translation>
    </message>
    <message>
        <source>
解の数は最少で %1 まで減りました。</source>
        <translation>
The fewest solutions reached were %1.</translation>
    </message>
    <message>
        <source>
解が1つの盤面まではできましたが、指定どおりの問題には仕上がりませんでした。</source>
        <translation>
A field with one solution was found, but not a puzzle as asked for.</translation>
    </message>
    <message>
        <source>
まだ解の数を数え終えていませんでした。</source>
        <translation>
The solutions were not yet counted.</translation>
    </message>
    <message>
        <source>
模様のある盤面を除外: %1</source>
        <translation>
Patterned fields left out: %1</translation>
    </message>
    <message>
        <source>
解に規則的な模様がある盤面を %1 個除きました。</source>
        <translation>
%1 fields whose solution had a regular pattern were left out.</translation>
    </message>
    <message>
        <source>どのヒントを取り除いても解が1つではなくなります。</source>
        <translation>Removing any clue leaves more than one solution.</translation>
    </message>
    <message>
        <source>どのヒントも、取り除くとより難しい解き方が必要になります。より難しい解き方を許せば、あと %1 個取り除けます。</source>
        <translation>Removing any clue needs a harder way to solve; allowing harder ways, %1 more can go.</translation>
    </message>
    <message>
        <source>解が1つのまま取り除けるヒントが %1 個あります。</source>
        <translation>%1 clues can be removed with the solution staying unique.</translation>
    </message>
    <message>
        <source>難しさを変えずに取り除けるヒントが %1 個、解が1つのまま取り除けるヒントが %2 個あります。</source>
        <translation>%1 clues can be removed keeping the grade, %2 keeping the solution unique.</translation>
    </message>
    <message>
        <source>問題を作成しました。</source>
        <translation>A puzzle was made.</translation>
    </message>
    <message>
        <source>サイズ: %1×%1</source>
        <translation>Size: %1×%1</translation>
    </message>
    <message>
        <source>シード: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>4×4 の問題は、解が1つならどれも2段階の仮置きなしで自動解答が解きます。この難しさの問題は作れません。</source>
        <translation>Auto solve solves every 4×4 puzzle with one solution without two levels of trial: no puzzle of this grade can be made.</translation>
    </message>
    <message>
        <source>5×5 ですべてのヒントを出す問題は、解が1つならどれも自動解答が解きます。この難しさの問題は作れません。</source>
        <translation>Auto solve solves every 5×5 puzzle with all clues and one solution: no puzzle of this grade can be made.</translation>
    </message>
    <message>
        <source>易しい</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>難しい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>とても難しい</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>超難問</source>
        <translation>Fiendish</translation>
    </message>
    <message>
        <source>レベル: %1 </source>
        <translation>Level: %1 </translation>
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
        <source>「全クリア」&#x3000;&#x3000;&#x3000;&#x3000;：全てのビル数をクリアします．</source>
        <translation>&quot;Clear all&quot;: clear every number.</translation>
    </message>
    <message>
        <source>「解答モードへ」&#x3000;：解答モードへ移行します．</source>
        <translation>&quot;Solve mode&quot;: go to solving.</translation>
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
        <source>「一つ戻る」   &#x3000;&#x3000;：セットしたビルを一つ戻します．</source>
        <translation>&quot;Undo&quot;: take back the last building.</translation>
    </message>
    <message>
        <source>「最初に戻る」  &#x3000;：解答モードの初期状態に戻ります．</source>
        <translation>&quot;Restart&quot;: back to the empty field.</translation>
    </message>
    <message>
        <source>「自動解答」  &#x3000;&#x3000;：自動解答を行います．</source>
        <translation>&quot;Auto solve&quot;: let the solver work.</translation>
    </message>
    <message>
        <source>「作製モードへ」 ：作製モードへ移行します．</source>
        <translation>&quot;Edit mode&quot;: go to editing.</translation>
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
    <name>Fields</name>
    <message>
        <source>ﾋﾝﾄの配置</source>
        <translation>Clue layout</translation>
    </message>
    <message>
        <source>指定なし</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>推論だけ</source>
        <translation>Deduction only</translation>
    </message>
    <message>
        <source>仮置き1段</source>
        <translation>One trial</translation>
    </message>
    <message>
        <source>仮置き2段</source>
        <translation>Two trials</translation>
    </message>
    <message>
        <source>自動解答で解けない</source>
        <translation>Beyond auto solve</translation>
    </message>
    <message>
        <source>最小限</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>最小限(難しさを問わず)</source>
        <translation>Minimal (any grade)</translation>
    </message>
    <message>
        <source>できるだけ少なく</source>
        <translation>As few as possible</translation>
    </message>
    <message>
        <source>4 から 12 までの整数を入力してください。</source>
        <translation>Please enter a whole number from 4 to 12.</translation>
    </message>
    <message>
        <source>シードには 0 以上の整数を入力してください。</source>
        <translation>Please enter a whole number of 0 or more for the seed.</translation>
    </message>
    <message>
        <source>制限時間には 0 より大きく 86400 までの秒数を入力してください。</source>
        <translation>Please enter a time limit above 0 and up to 86400 seconds.</translation>
    </message>
    <message>
        <source>問題数</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>1ﾍﾟｰｼﾞの問題数</source>
        <translation>Puzzles per page</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>見出し</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>ｻｲｽﾞ(4～12)</source>
        <translation>Size (4-12)</translation>
    </message>
    <message>
        <source>難しさ</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>ﾋﾝﾄ</source>
        <translation>Clues</translation>
    </message>
    <message>
        <source>ｼｰﾄﾞ</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>制限時間(秒)</source>
        <translation>Time limit (s)</translation>
    </message>
    <message>
        <source>問題数には 1 から 1000 までの整数を入力してください。</source>
        <translation>Please enter a whole number from 1 to 1000 for the puzzles.</translation>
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
    <message>
        <source>Data Files (*.zgt)</source>
        <translation>Data Files (*.zgt)</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄﾌｧｲﾙ (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Generate</name>
    <message>
        <source>指定なし</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>問題の自動作成</source>
        <translation>Generate a puzzle</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>点対称</source>
        <translation>Point symmetric</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>Mirror symmetric</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>%1行%2列の塔は解と合いません</source>
        <translation>The tower in row %1, column %2 does not match the solution</translation>
    </message>
    <message>
        <source>解が複数あるのでヒントはありません</source>
        <translation>No hint: there is more than one solution</translation>
    </message>
    <message>
        <source>解がないのでヒントはありません</source>
        <translation>No hint: there is no solution</translation>
    </message>
    <message>
        <source>この規則ではこれ以上進めません</source>
        <translation>These rules go no further</translation>
    </message>
    <message>
        <source>完成しています</source>
        <translation>The field is complete</translation>
    </message>
    <message>
        <source>ヒントを探しています</source>
        <translation>Looking for a hint</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>← → ↑ ↓</source>
        <translation>← → ↑ ↓</translation>
    </message>
    <message>
        <source>カーソルを出して動かします（作成時はヒントの枠の上）</source>
        <translation>Show and move the cursor (over the clue boxes when editing)</translation>
    </message>
    <message>
        <source>1 .. 9, 0, -, =</source>
        <translation>1 .. 9, 0, -, =</translation>
    </message>
    <message>
        <source>数字バーで 1..9, 10, 11, 12 を選び、カーソルの所で左クリックします</source>
        <translation>Pick 1..9, 10, 11, 12 on the number bar and left-click at the cursor</translation>
    </message>
    <message>
        <source>Return, Enter, Space</source>
        <translation>Return, Enter, Space</translation>
    </message>
    <message>
        <source>カーソルの所で左クリックします</source>
        <translation>Left-click at the cursor</translation>
    </message>
    <message>
        <source>BackSpace, Delete</source>
        <translation>BackSpace, Delete</translation>
    </message>
    <message>
        <source>カーソルの所で右クリックします（消します）</source>
        <translation>Right-click at the cursor (clear)</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>上のボタン、下のボタンを押します</source>
        <translation>Press the upper or the lower button</translation>
    </message>
    <message>
        <source>Shift+1 .. 9, 0, -, =</source>
        <translation>Shift+1 .. 9, 0, -, =</translation>
    </message>
    <message>
        <source>解答時、カーソルのマスのメモを付け外しします</source>
        <translation>When solving, toggle a note in the cell under the cursor</translation>
    </message>
    <message>
        <source>解答時、空きマスに選んだ高さのメモを付け外しします</source>
        <translation>When solving, toggle the selected height as a note in an empty cell</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ヒントを出します</source>
        <translation>Show a hint</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BackSpace</source>
        <translation>Ctrl+Z, Alt+BackSpace</translation>
    </message>
    <message>
        <source>「1つ戻る」を押します</source>
        <translation>Press &quot;Undo&quot;</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z</source>
        <translation>Ctrl+Y, Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>やり直し：戻した変更をもう一度行います</source>
        <translation>Redo the change the last undo took back</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>データを読み込みます</source>
        <translation>Open a data file</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>データを保存します</source>
        <translation>Save the data file</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>名前を付けてデータを保存します</source>
        <translation>Save the data under a new name</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>印刷します</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>解の検査</source>
        <translation>Check the solutions</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>問題の自動作成</source>
        <translation>Generate a puzzle</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+Insert</source>
        <translation>Ctrl+C, Ctrl+Insert</translation>
    </message>
    <message>
        <source>問題をコピーします（puzz.link の URL）</source>
        <translation>Copy the puzzle (a puzz.link URL)</translation>
    </message>
    <message>
        <source>Ctrl+V, Shift+Insert</source>
        <translation>Ctrl+V, Shift+Insert</translation>
    </message>
    <message>
        <source>問題を貼り付けます</source>
        <translation>Paste a puzzle</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>What they do</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Shift+click</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>メモを全部埋める：空きマスごとに、行と列にまだ置ける高さをメモします</source>
        <translation>Fill all notes: note in every empty cell the heights its row and column still allow</translation>
    </message>
    <message>
        <source>Ctrl++, Ctrl+-, Ctrl+0</source>
        <translation>Ctrl++, Ctrl+-, Ctrl+0</translation>
    </message>
    <message>
        <source>拡大表示：1段大きく、1段小さく、等倍に</source>
        <translation>Zoom: one scale larger, one smaller, back to ×1</translation>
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
    <message>
        <source>ヒント(&amp;H)	H</source>
        <translation>&amp;Hint	H</translation>
    </message>
    <message>
        <source>キー操作(&amp;E)...</source>
        <translation>K&amp;eys...</translation>
    </message>
    <message>
        <source>完成を知らせる(&amp;S)</source>
        <translation>Announce &amp;Solved</translation>
    </message>
    <message>
        <source>拡大表示(&amp;Z)</source>
        <translation>&amp;Zoom Board</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>正解です！&#x3000;おめでとうございます&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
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
