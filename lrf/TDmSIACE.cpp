/*
 * Runs the bimester's export: a fixed sequence of file writers, the protocol each one follows to
 * open, fill and close its text file, and the database reads they share. The year must be loaded
 * by iniciaForm before atualizaBimestre derives the two months and their dates, and gerarArquivos
 * then works from those fields. A writer sets NomeArquivo and calls abreArquivo; when that returns
 * true it sends its lines through gravaLinha and ends with fechaArquivo. Progress, selection and
 * cancelling go through the window interface, and without a window no file is selected, so none is
 * written.
 */
#include "lrf/TDmSIACE.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/TDM.h"
#include "lrf/TArquivoSIACE.h"
#include "platform/db/TFDQuery.h"

#include <QDir>
#include <QFileInfo>

namespace TDmSIACE_ {

// Indexed by month minus one. A column name can't be a query parameter, so it is put into the SQL
// text, and taking it from this list keeps the month string itself out of the statement.
const char* const kColunasMes[] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                                    "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};

// Clears the running flag however the run ends.
struct Execucao {
    // A reference to the owner's flag, so the owner must outlive this object. The destructor also
    // runs on an early return or an exception.
    bool& flag;
    explicit Execucao(bool& f) : flag(f) { flag = true; }
    ~Execucao() { flag = false; }
};

// A null column counts as zero, so the sums built from it need no null test of their own.
Decimal valor(const TField& f)
{
    return f.IsNull() ? Decimal() : f.AsBCD();
}

} // namespace TDmSIACE_

// Constructor and destructor are defined here because the header only declares TArquivoSIACE, and
// destroying the unique_ptr to it needs the complete type.
TDmSIACE::TDmSIACE() = default;
TDmSIACE::~TDmSIACE() = default;

const QStringList& TDmSIACE::Arquivos()
{
    static const QStringList a = {
        QStringLiteral("DESPESATOTALPESSOALPE.TXT"), QStringLiteral("DESPESACORRENTE.TXT"),
        QStringLiteral("DESPESACAPITAL.TXT"),        QStringLiteral("DESPFUNCAOSUBFUNCAO.TXT"),
        QStringLiteral("RECEITAPREV.TXT"),           QStringLiteral("DESPESAPREV.TXT"),
        QStringLiteral("ESPECIFPREV.TXT"),           QStringLiteral("PROJECAOATUARIAL.TXT"),
        QStringLiteral("METAARRECADACAO.TXT"),       QStringLiteral("RECEITACORRENTE.TXT"),
        QStringLiteral("RECEITACAPITAL.TXT"),        QStringLiteral("RECEITAINTRA.TXT"),
        QStringLiteral("DEDUCAORECEITA.TXT"),
    };
    return a;
}

const QStringList& TDmSIACE::Bimestres()
{
    static const QStringList b = {QStringLiteral("1º BIMESTRE"), QStringLiteral("2º BIMESTRE"),
                                  QStringLiteral("3º BIMESTRE"), QStringLiteral("4º BIMESTRE"),
                                  QStringLiteral("5º BIMESTRE"), QStringLiteral("6º BIMESTRE")};
    return b;
}

void TDmSIACE::iniciaForm()
{
    // Closing first makes Open read the client row again instead of keeping a set that was already
    // open.
    DM->CdsCliente.Close();
    DM->CdsCliente.Open();
    EXERCICIO = DM->CdsCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed();
}

// Turns the combo box index into two consecutive months: index 2 gives m1 = 5 and m2 = 6, so MES1
// is "05", MES2 is "06" and the dates run from 1 May to 30 June. An index outside 0 to 5, such as
// -1 for no choice, leaves the previous period in place.
void TDmSIACE::atualizaBimestre(int indice)
{
    if (indice < 0 || indice > 5)
        return;
    const int ano = EXERCICIO.toInt();
    const int m1 = indice * 2 + 1;
    const int m2 = m1 + 1;
    MES1 = QStringLiteral("%1").arg(m1, 2, 10, QLatin1Char('0'));
    MES2 = QStringLiteral("%1").arg(m2, 2, 10, QLatin1Char('0'));
    DTINI1 = QDate(ano, m1, 1);
    DTINI2 = QDate(ano, m2, 1);
    DTFIM1 = QDate(ano, m1, Dias_Mes(MES1, EXERCICIO).toInt());
    DTFIM2 = QDate(ano, m2, Dias_Mes(MES2, EXERCICIO).toInt());
}

bool TDmSIACE::pastaValida() const
{
    const QString pasta = componentes.caminhoDestino.trimmed();
    if (pasta.isEmpty())
        return false;
    const QFileInfo info(pasta);
    return info.isDir() && info.isWritable();
}

void TDmSIACE::gerarArquivos()
{
    // A click on the button while a run is going starts nothing.
    if (m_emExecucao)
        return;
    // Needed because processa lets the window handle messages in the middle of a run, so this
    // method can be entered again before it has returned.
    TDmSIACE_::Execucao execucao(m_emExecucao);
    if (!pastaValida()) {
        Mostra_Mensagem(QStringLiteral("Selecione uma pasta existente e com permissão de gravação para os arquivos."),
                        mtWarning, {mbOK});
        return;
    }
    // Clears a cancel left from an earlier run; otherwise abreArquivo would skip every file of
    // this one.
    PararProgresso = false;
    ListaTxt.clear();
    ajustaProgresso(Barra::Parcial, 0, false, 0);
    // The total is the number of writers called below and must change with them.
    ajustaProgresso(Barra::Total, 0, false, 13);
    try {
        geraDespesaTotalPessoalPE();
        geraDespesaCorrente();
        geraDespesaCapital();
        geraDespFuncaoSubfuncao();
        geraReceitaPrev();
        geraDespesaPrev();
        geraEspecifPrev();
        geraProjecaoAtuarial();
        geraMetaArrecadacao();
        geraReceitaCorrente();
        geraReceitaCapital();
        geraReceitaIntra();
        geraDeducaoReceita();
    } catch (...) {
        // The file being written goes: no partial file stays under its name.
        m_arquivo.reset();
        // The exception goes on to the caller, so neither the filled bars nor the closing message
        // appears after a failure.
        throw;
    }
    // Skipped files never step the total bar, so both bars are moved to their end here.
    ajustaProgresso(Barra::Parcial, -1, false, -99);
    ajustaProgresso(Barra::Total, -1, false, -99);
    Mostra_Mensagem(QStringLiteral("Geração de Arquivos Concluída!"), mtInformation, {mbOK});
}

// With passo set, the bar advances by one and both numbers are ignored. Otherwise -99 leaves a
// value alone and a partesCompletas of -1 fills the bar. The total is set first because filling
// reads it back: (0, false, 13) gives 0 of 13, and a later (-1, false, -99) gives 13 of 13.
void TDmSIACE::ajustaProgresso(Barra barra, int partesCompletas, bool passo, int totalPartes)
{
    ITelaSIACE* t = componentes.tela;
    if (!t)
        return;
    if (passo) {
        t->definePosicao(barra, t->posicao(barra) + 1);
        return;
    }
    if (totalPartes != -99)
        t->defineTotal(barra, totalPartes);
    if (partesCompletas == -1)
        t->definePosicao(barra, t->total(barra));
    else if (partesCompletas != -99)
        t->definePosicao(barra, partesCompletas);
}

void TDmSIACE::exibeProgresso(Barra barra, bool visivel)
{
    if (componentes.tela)
        componentes.tela->exibeBarra(barra, visivel);
}

void TDmSIACE::exibeTexto(const QString& texto)
{
    if (componentes.tela)
        componentes.tela->exibeTexto(texto);
}

void TDmSIACE::processa()
{
    if (componentes.tela)
        componentes.tela->processaMensagens();
}

int TDmSIACE::indiceArquivo() const
{
    ITelaSIACE* t = componentes.tela;
    if (!t)
        return -1;
    // Drops the four characters of ".TXT", since the check list shows bare names:
    // "RECEITACAPITAL.TXT" is looked up as "RECEITACAPITAL". A name that isn't listed gives -1,
    // which arquivoSelecionado treats as not selected.
    const QString nome = NomeArquivo.left(NomeArquivo.size() - 4);
    for (int i = 0; i < t->itens(); ++i)
        if (t->item(i) == nome)
            return i;
    return -1;
}

bool TDmSIACE::itemMarcado(int indice) const
{
    return componentes.tela && componentes.tela->marcado(indice);
}

bool TDmSIACE::arquivoSelecionado() const
{
    const int i = indiceArquivo();
    return i >= 0 && itemMarcado(i);
}

// Returns false when the file is not to be written, and the writer must then return at once, as
// m_arquivo is not set. Cancelling is tested only here, so a file already open is finished and the
// ones after it are skipped.
bool TDmSIACE::abreArquivo()
{
    if (PararProgresso || !arquivoSelecionado())
        return false;
    processa();
    // A cancel seen just now skips this file too.
    if (PararProgresso)
        return false;
    exibeTexto(QStringLiteral("Gerando o Arquivo \"%1\" ").arg(NomeArquivo));
    const QString caminho = QDir(componentes.caminhoDestino.trimmed()).filePath(NomeArquivo);
    ListaTxt << caminho;
    m_arquivo = std::make_unique<TArquivoSIACE>(caminho);
    ajustaProgresso(Barra::Parcial, 0, true, 0);
    return true;
}

// Valid only between abreArquivo and fechaArquivo, while m_arquivo exists. Messages are handled
// after each line, which keeps the window responsive and lets a cancel be noticed.
void TDmSIACE::gravaLinha(const QString& texto)
{
    m_arquivo->grava(texto);
    ajustaProgresso(Barra::Parcial, 0, true, 0);
    processa();
}

void TDmSIACE::fechaArquivo()
{
    ajustaProgresso(Barra::Total, 0, true, 0);
    processa();
    // fecha has to come before the reset: dropping the object without it is how gerarArquivos
    // discards a partial file.
    m_arquivo->fecha();
    m_arquivo.reset();
}

void TDmSIACE::consultaAberta(int linhas)
{
    exibeProgresso(Barra::Parcial, true);
    // An empty result still gets a total of 1, so the bar never has a range of zero.
    ajustaProgresso(Barra::Parcial, -99, false, linhas > 0 ? linhas : 1);
}

void TDmSIACE::gravaTabela(const TEsquemaSIACE& esquema, const TTabelaSIACE& tabela)
{
    // Replaces the total set by the statements, which counted database rows, with that of the
    // lines about to be written.
    ajustaProgresso(Barra::Parcial, -99, false, tabela.total());
    for (const auto& [chave, registro] : tabela.linhas())
        gravaLinha(esquema.linha(chave, registro));
}

// The file is opened before the statements run, so a selected file is created even when they
// return nothing. The table is emptied first because it is a member and keeps its rows between
// runs. The clean-up comes after both months are filled and so works on the whole bimester.
void TDmSIACE::geraPorEsquema(const TEsquemaSIACE& esquema, TTabelaSIACE& tabela, const Consulta& consulta)
{
    NomeArquivo = esquema.nome;
    if (!abreArquivo())
        return;
    tabela.limpa();
    esquema.preencheMes(tabela, MES1, consulta(DTINI1, DTFIM1, MES1));
    esquema.preencheMes(tabela, MES2, consulta(DTINI2, DTFIM2, MES2));
    esquema.limpa(tabela);
    gravaTabela(esquema, tabela);
    fechaArquivo();
}

// Reads one month's forecast. A month outside 1 to 12 returns an empty list without a query, which
// also keeps the array index in range. The left join keeps forecast rows whose code has no entry
// in RECTAB.
std::vector<TDmSIACE::LinhaPrevisao> TDmSIACE::previsao(const QString& mes)
{
    const int m = mes.toInt();
    std::vector<LinhaPrevisao> r;
    if (m < 1 || m > 12)
        return r;
    TFDQuery q(&DM->Conexao);
    // The month's column comes from the fixed list of the twelve.
    q.setSQL(QStringLiteral("SELECT P.CODRE, T.NOMRE, P.%1 AS VALOR FROM PREREC P "
                            "LEFT JOIN RECTAB T ON T.CODRE = P.CODRE ORDER BY P.PK_PREREC")
                 .arg(QLatin1String(TDmSIACE_::kColunasMes[m - 1])));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("CODRE")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("NOMRE")).AsString(),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("VALOR")))});
    consultaAberta(q.RecordCount());
    return r;
}

// The stored procedure gives values by FICHA for the period, and the join to RECDIS supplies the
// revenue code and entity; a FICHA missing there drops out.
std::vector<TDmSIACE::LinhaReceita> TDmSIACE::receitaNivel(const QDate& inicio, const QDate& fim)
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT R.CODRE, N.NOME7, R.EMPRESA, N.ORCADA_INICIAL, N.ORCADA_ATUAL, N.MES "
                            "FROM RECEITA_NIVEL(:DTINI, :DTFIM) N INNER JOIN RECDIS R ON R.FICHA = N.FICHA"));
    q.ParamByName(QStringLiteral("DTINI")).setAsDate(inicio);
    q.ParamByName(QStringLiteral("DTFIM")).setAsDate(fim);
    q.Open();
    std::vector<LinhaReceita> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("CODRE")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("NOME7")).AsString(),
                     q.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("ORCADA_INICIAL"))),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("ORCADA_ATUAL"))),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("MES")))});
    consultaAberta(q.RecordCount());
    return r;
}

// Works like receitaNivel but also returns CODRE_REF, the code by which consultaDeducaoReceita
// chooses its rows.
std::vector<TDmSIACE::LinhaDeducao> TDmSIACE::deducoesNivel(const QDate& inicio, const QDate& fim)
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(QStringLiteral("SELECT R.CODRE, D.CODRE_REF, R.EMPRESA, D.ORCADA_INICIAL, D.ORCADA_ATUAL, D.MES "
                            "FROM RECEITA_NIVEL_DEDUCOES_TCE(:DTINI, :DTFIM) D "
                            "INNER JOIN RECDIS R ON R.FICHA = D.FICHA"));
    q.ParamByName(QStringLiteral("DTINI")).setAsDate(inicio);
    q.ParamByName(QStringLiteral("DTFIM")).setAsDate(fim);
    q.Open();
    std::vector<LinhaDeducao> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("CODRE")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("CODRE_REF")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("ORCADA_INICIAL"))),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("ORCADA_ATUAL"))),
                     TDmSIACE_::valor(q.FieldByName(QStringLiteral("MES")))});
    consultaAberta(q.RecordCount());
    return r;
}

// Each name in datas must be a parameter of the SQL. The callback receives the live query standing
// on the current row, so it should read fields and leave the cursor where it is.
void TDmSIACE::percorre(const QString& sql, const std::vector<std::pair<QString, QDate>>& datas,
                        const std::function<void(const TDataSet&)>& linha)
{
    TFDQuery q(&DM->Conexao);
    q.setSQL(sql);
    for (const auto& [nome, data] : datas)
        q.ParamByName(nome).setAsDate(data);
    q.Open();
    consultaAberta(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next())
        linha(q);
}

Decimal TDmSIACE::valorDe(const TDataSet& d, const char* campo)
{
    return TDmSIACE_::valor(d.FieldByName(QString::fromLatin1(campo)));
}

QString TDmSIACE::textoDe(const TDataSet& d, const char* campo)
{
    return d.FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
}

// Unlike previsao, an invalid month falls back to January's column, so the result can always be
// placed in a statement.
QString TDmSIACE::colunaMes(const QString& mes)
{
    const int m = mes.toInt();
    return m >= 1 && m <= 12 ? QString::fromLatin1(TDmSIACE_::kColunasMes[m - 1]) : QStringLiteral("VJANEIRO");
}
