#include "lrf/TdmConfigSaldosMG.h"

#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/text/Codec.h"
#include "platform/text/Regional.h"

#include <QFile>
#include <climits>
#include <map>
#include <optional>

namespace TdmConfigSaldosMG_ {

// The last detail column of each record type of the court's trial balance
// (counted from 1; the details begin at the account, column 2). The six
// amount and nature columns follow it.
const std::map<QString, int>& UltimaColunaDetalhe()
{
    static const std::map<QString, int> t = {
        {QStringLiteral("10"), 3},  {QStringLiteral("11"), 13}, {QStringLiteral("12"), 5},
        {QStringLiteral("13"), 6},  {QStringLiteral("14"), 16}, {QStringLiteral("15"), 4},
        {QStringLiteral("16"), 5},  {QStringLiteral("17"), 6},  {QStringLiteral("18"), 4},
        {QStringLiteral("19"), 4},  {QStringLiteral("20"), 10}, {QStringLiteral("21"), 5},
        {QStringLiteral("22"), 5},  {QStringLiteral("23"), 4},  {QStringLiteral("24"), 5},
        {QStringLiteral("25"), 5},
    };
    return t;
}

QString TextoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// A month of the table: 1 to 12, or 13 for the closing trial balance.
std::optional<int> Mes(const QString& mes)
{
    const std::optional<qint64> m = Regional::TryStrToInt64(mes);
    if (!m || *m < 1 || *m > 13)
        return std::nullopt;
    return int(*m);
}

// A whole number typed in the window; `nome` says which in the error.
int Inteiro(const QString& texto, const QString& nome)
{
    const std::optional<qint64> n = Regional::TryStrToInt64(texto);
    if (!n || *n < INT_MIN || *n > INT_MAX)
        throw EConvertError(QStringLiteral("%1 inválido: \"%2\".").arg(nome, texto));
    return int(*n);
}

// The module's queries work on `conexao` while it lives, then on the one
// they had again.
class TConexaoPropria {
public:
    TConexaoPropria(TdmBase& dm, TFDConnection& conexao) : m_dm(dm), m_anterior(dm.Conexao())
    {
        m_dm.setConexao(&conexao);
    }
    ~TConexaoPropria() { m_dm.setConexao(m_anterior); }
    TConexaoPropria(const TConexaoPropria&) = delete;
    TConexaoPropria& operator=(const TConexaoPropria&) = delete;

private:
    TdmBase& m_dm;
    TFDConnection* m_anterior;
};

} // namespace TdmConfigSaldosMG_

TdmConfigSaldosMG::TdmConfigSaldosMG()
{
    sqlSaldos.setSQL(QStringLiteral("SELECT * FROM SICOM_MG_SALDOS WHERE CODIGO IS NULL"));
    dspSaldos.setDataSet(&sqlSaldos);
    dspSaldos.OnGetTableName = [] { return QStringLiteral("SICOM_MG_SALDOS"); };
    cdsSaldos.setProvider(&dspSaldos);
    cdsSaldos.AfterOpen = [](TDataSet& ds) {
        for (const char* nome : {"CODIGO", "EMPRESA", "MES", "EXERCICIO", "CONTACORRENTE", "CONTACONTABIL"})
            if (TField* f = ds.FindField(QString::fromLatin1(nome)))
                f->setRequired(true);
    };
    // A refused row undoes the whole run; its reason is what the user reads.
    cdsSaldos.OnReconcileError = [this](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction& acao) {
        if (m_recusa.isEmpty())
            m_recusa = erro.Message();
        acao = TReconcileAction::raAbort;
    };
    registra(sqlSaldos, QStringLiteral("sqlSaldos"));
    registra(cdsSaldos, QStringLiteral("cdsSaldos"));
}

TdmConfigSaldosMG::~TdmConfigSaldosMG() = default;

void TdmConfigSaldosMG::gravar(const QString& mes, const QString& ano, const QString& nomeCSV,
                               const QString& empresa)
{
    using namespace TdmConfigSaldosMG_;
    // Without a month the run would replace the rows of a month that does not exist.
    if (!Mes(mes)) {
        Mostra_Mensagem(TextoSemMes(), mtWarning, {mbOK});
        return;
    }

    // A transaction of its own, on a connection of its own: what the main
    // connection has open is neither used nor ended here.
    TFDConnection propria;
    try {
        if (!DM->Conexao.Connected())
            DM->Conexao.Open();
        propria.Params() = DM->Conexao.Params();
        const TConexaoPropria conexao(*this, propria);
        propria.StartTransaction();
        try {
            carrega(mes, ano, nomeCSV, empresa);
            propria.Commit();
        } catch (...) {
            cdsSaldos.Close();
            propria.Rollback();
            throw;
        }
        cdsSaldos.Close();
    } catch (const std::exception& e) {
        Mostra_Mensagem(TextoFalha() + Quebra_Linha() + TextoDe(e), mtError, {mbOK});
        return;
    }
    Mostra_Mensagem(TextoSucesso(), mtInformation, {mbOK});
}

void TdmConfigSaldosMG::carrega(const QString& mes, const QString& ano, const QString& nomeCSV,
                                const QString& empresa)
{
    using namespace TdmConfigSaldosMG_;
    const int nMes = Inteiro(mes, QStringLiteral("Mês"));
    const int nAno = Inteiro(ano, QStringLiteral("Ano"));
    const int nEmpresa = Inteiro(empresa, QStringLiteral("Código de entidade"));

    QFile arquivo(nomeCSV);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                              .arg(nomeCSV, arquivo.errorString()));
    // The court's files are CP1252 (ISO-8859-1); one saved as UTF-8 is read as such.
    const QString conteudo = Codec::decodeTextFile(arquivo.readAll());
    arquivo.close();

    // Every row is read before the month is touched: a file that gives none
    // replaces nothing.
    cdsSaldos.Close();
    cdsSaldos.Open();
    // Lines end in CR LF (or LF); the last may end without.
    QStringList linhas = conteudo.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    int numero = 0;
    // The court's empty file ("99" lines only) says the month has no balance.
    bool soVazio = true;
    for (QString& linha : linhas) {
        ++numero;
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        const QStringList colunas = linha.split(QLatin1Char(';'));
        soVazio = soVazio && colunas.value(0).trimmed() == QLatin1String("99");
        incluiLinha(colunas, numero, nMes, nAno, nEmpresa);
    }
    if (linhas.isEmpty())
        throw EConvertError(QStringLiteral("O arquivo \"%1\" está vazio; os saldos do mês não foram alterados.")
                                .arg(nomeCSV));
    if (cdsSaldos.ChangeCount() == 0 && !soVazio)
        throw EConvertError(QStringLiteral("O arquivo \"%1\" não tem nenhum registro de saldo do balancete (tipos 10 "
                                           "a 25); os saldos do mês não foram alterados.")
                                .arg(nomeCSV));

    sqlAtualiza.Close();
    sqlAtualiza.setSQL(QStringLiteral("DELETE FROM SICOM_MG_SALDOS WHERE MES = :MES AND EXERCICIO = :EXERCICIO "
                                      "AND EMPRESA = :EMPRESA"));
    sqlAtualiza.ParamByName(QStringLiteral("MES")).setValue(nMes);
    sqlAtualiza.ParamByName(QStringLiteral("EXERCICIO")).setValue(nAno);
    sqlAtualiza.ParamByName(QStringLiteral("EMPRESA")).setValue(nEmpresa);
    sqlAtualiza.ExecSQL();

    m_recusa.clear();
    if (cdsSaldos.ApplyUpdates(0) > 0)
        throw EDatabaseError(m_recusa);
}

void TdmConfigSaldosMG::incluiLinha(const QStringList& colunas, int numero, int mes, int ano, int empresa)
{
    using namespace TdmConfigSaldosMG_;
    const QString tipo = colunas.value(0).trimmed();
    // An empty line says nothing of its type and is as short as a line gets.
    if (colunas.size() == 1 && tipo.isEmpty())
        throw EConvertError(QStringLiteral("A linha %1 do arquivo está vazia.").arg(numero));
    const auto t = UltimaColunaDetalhe().find(tipo);
    if (t == UltimaColunaDetalhe().end())
        return;
    const int ultimo = t->second; // counted from 1
    const int necessarias = ultimo + 6;
    if (colunas.size() < necessarias)
        throw EConvertError(QStringLiteral("A linha %1 do arquivo (registro %2) tem %3 colunas; o registro %2 "
                                           "precisa de %4.")
                                .arg(numero)
                                .arg(tipo)
                                .arg(colunas.size())
                                .arg(necessarias));

    // Column n of the file is colunas[n - 1].
    QString detalhe;
    for (int c = 2; c <= ultimo; ++c)
        detalhe += colunas[c - 1] + QLatin1Char(';');
    // Amounts with a decimal comma, kept with four decimal places.
    const auto valor = [&](int coluna) {
        const std::optional<Decimal> v = Regional::TryStrToDecimal(colunas[coluna - 1]);
        if (!v)
            throw EConvertError(QStringLiteral("Linha %1 do arquivo, coluna %2: \"%3\" não é um valor válido (vírgula "
                                               "decimal, sem separador de milhar).")
                                    .arg(numero)
                                    .arg(coluna)
                                    .arg(colunas[coluna - 1]));
        return v->rescaled(4);
    };
    const auto credora = [&](int coluna) { return colunas[coluna - 1].trimmed() == QLatin1String("C"); };
    Decimal inicial = valor(ultimo + 1);
    if (credora(ultimo + 2))
        inicial = -inicial;
    const Decimal debito = valor(ultimo + 3);
    const Decimal credito = valor(ultimo + 4);
    Decimal final = valor(ultimo + 5);
    if (credora(ultimo + 6))
        final = -final;

    cdsSaldos.Append();
    cdsSaldos.FieldByName(QStringLiteral("CODIGO")).setAsInteger(0);
    cdsSaldos.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    cdsSaldos.FieldByName(QStringLiteral("MES")).setAsInteger(mes);
    cdsSaldos.FieldByName(QStringLiteral("EXERCICIO")).setAsInteger(ano);
    cdsSaldos.FieldByName(QStringLiteral("CONTACORRENTE")).setAsString(tipo == QLatin1String("10") ? QStringLiteral("00")
                                                                                                 : colunas[0]);
    cdsSaldos.FieldByName(QStringLiteral("CONTACONTABIL")).setAsString(colunas[1]);
    cdsSaldos.FieldByName(QStringLiteral("DETALHE")).setAsString(detalhe);
    cdsSaldos.FieldByName(QStringLiteral("SALDOINICIAL")).setAsCurrency(inicial);
    cdsSaldos.FieldByName(QStringLiteral("DEBIT")).setAsCurrency(debito);
    cdsSaldos.FieldByName(QStringLiteral("CREDIT")).setAsCurrency(credito);
    cdsSaldos.FieldByName(QStringLiteral("SALDOFINAL")).setAsCurrency(final);
    cdsSaldos.Post();
}
