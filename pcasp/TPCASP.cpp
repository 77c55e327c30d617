/*
 * Decides by state and exercise how the chart of accounts is read: which state's tables apply, how
 * codes and masks are formed and which SQL filters are used. The main constructor reads the
 * client's flags and then settles F_UF_RECEITA, F_UF_DESPESA and F_UF_PLANO, which later lookups
 * bind as their UF. Queries go through consultaPCASP and consulta, where a missing connection
 * becomes an empty packet. Two things are kept between calls: the answer of UtilizaPcasp and the
 * national categories in _CdsNMSC.
 */
#include "pcasp/TPCASP.h"

#include "core/Configuracao.h"
#include "core/FuncoesBD.h"
#include "core/FuncoesTexto.h"
#include "pcasp/LeituraPacote.h"
#include "pcasp/TCatec.h"
#include "pcasp/TCodre.h"
#include "pcasp/TPCASPDespesaResult.h"
#include "pcasp/TPCASPReceitaResult.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/ini/TIniFile.h"
#include "platform/text/Regional.h"

#include <QRegularExpression>

namespace TPCASP_ {

// The comparison is exact, case included. The state rules below therefore need FEstado in upper
// case, even though ListaUF accepts either case.
bool umDe(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (valor == QLatin1String(s))
            return true;
    return false;
}

// The expense nature without dots, cut into category, group, modality,
// element and sub-element.
QStringList partesNatureza(const QString& Natureza)
{
    // "3.3.90.30.01" gives 3, 3, 90, 30 and 01. There are five entries even for a short code, with
    // empty strings at the end, so callers index them without a size test; digits after the eighth
    // are dropped.
    QString n = Natureza;
    n.remove(QLatin1Char('.'));
    return {n.mid(0, 1), n.mid(1, 1), n.mid(2, 2), n.mid(4, 2), n.mid(6, 2)};
}

// A value inside a quoted SQL literal.
QString literal(const QString& valor)
{
    // Doubles the single quotes, so that the value cannot end the literal it is placed in.
    QString r = valor;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return r;
}

} // namespace TPCASP_

// The variant holds either one text or a list of names. Asking for the form it does not hold gives
// an empty value here and in NomesCampos, where std::get would throw.
QString TextoCampos(const TCamposPCASP& Campos)
{
    if (const QString* t = std::get_if<QString>(&Campos))
        return *t;
    return QString();
}

QStringList NomesCampos(const TCamposPCASP& Campos)
{
    if (const QStringList* n = std::get_if<QStringList>(&Campos))
        return *n;
    return {};
}

// An object without data access, to be filled by Assign; until then its queries return empty
// packets.
TPCASP::TPCASP() : _CdsNMSC(std::make_unique<TClientDataSet>()) {}

TPCASP::TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess,
               int _DB)
    : FDataAccess(std::move(DataAccess)), FExercicio(Exercicio), FDB(_DB),
      _CdsNMSC(std::make_unique<TClientDataSet>()), FEstado(Estado), FCunsultaUtilizaPcasp(true)
{
    // A negative number means that the caller chose no client. That is accepted only while cadcli
    // has no more than one, since otherwise the queries below could read the flags of the wrong
    // client.
    if (_DB < 0) {
        const DataPacket clientes = consulta(QStringLiteral("select count(CGC) from cadcli "));
        if (PrimeiroValor(clientes).toInt64() > 1)
            throw Exception(QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    const DataPacket pcasp = consulta(QStringLiteral("select pcasp from cadcli ") + FiltroDB(QString(), QStringLiteral("WHERE")));
    FPCASPAtivo = PrimeiroValor(pcasp).toString() == QLatin1String("S");
    // Only MG gets a source expression here. FFiltroFonte is SQL text over CONDIA_TCE, to be
    // placed in larger statements.
    if (FEstado == QLatin1String("MG")) {
        const DataPacket cliente =
            consulta(QStringLiteral("select cgc from cadcli ") + FiltroDB(QString(), QStringLiteral("WHERE")));
        const QString cgc = SomenteNumeros(TextoPacote(cliente, 0, QStringLiteral("CGC")));
        // Both numbers are reduced to digits, so the punctuation used in the configuration file or
        // in cadcli does not matter.
        const QString configurado = SomenteNumeros(CNPJFonteEntidade());
        const int ano = exercicio();
        // Without the empty test, a client with no CGC would equal a missing setting. The entity
        // rule ends with 2017 and the next begins with 2023, so from 2018 to 2022 all clients use
        // the last form. There, foncodigo '15' and vingrupo '7' give '5' and '07', joined as
        // '507'; an empty column turns null and makes the whole expression null.
        if (!configurado.isEmpty() && cgc == configurado && ano <= 2017)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
        else if (ano > 2022)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
        else
            FFiltroFonte = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                          "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
    }
    // Needs FEstado and FExercicio, which the initialiser list has already set.
    CarregaConfiguracaoEstado();
}

std::shared_ptr<TPCASP> TPCASP::Create(const QString& Estado, const QString& Exercicio,
                                       std::shared_ptr<IPCASPDataAccess> DataAccess, int _DB)
{
    return std::make_shared<TPCASP>(Estado, Exercicio, std::move(DataAccess), _DB);
}

TPCASP::~TPCASP() = default;

// The position in this list is the Uf number that TCatec and TCodre take: AC is 0 and TO is 26.
// Inserting or moving an entry renumbers the states after it, so code must get positions from
// ListaUF and not write them as constants.
const QStringList& TPCASP::Estados()
{
    static const QStringList estados = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return estados;
}

// Gives -1 for an unknown state; TCatec and TCodre accept that value and fall back to their
// defaults.
int TPCASP::ListaUF(const QString& Sigla)
{
    const QStringList& e = Estados();
    for (int i = 0; i < e.size(); ++i)
        if (e.at(i).compare(Sigla, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TPCASP::FiltroDB(const QString& Alias, const QString& Conector) const { return Filtro_DB(FDB, Alias, Conector); }

QString TPCASP::SomenteNumeros(const QString& Texto) { return Somente_Numeros(Texto); }

QString TPCASP::CNPJFonteEntidade()
{
    const TIniFile ini(Arquivo_Configuracao(QStringLiteral("GAVRO.INI")));
    return ini.ReadString(QStringLiteral("PCASP"), QStringLiteral("CNPJ_FONTE_ENTIDADE"), QString()).trimmed();
}

// The exercise is kept as text because the queries bind it that way. The year rules convert it
// here, so a text that is no number raises in each of them.
int TPCASP::exercicio() const { return Regional::StrToInt(FExercicio); }

// No data access and no connection both become a packet without fields or rows. Callers that look
// only at rows cannot tell this from a search without matches; carregaCategoriasNacionais tests
// the fields for that reason.
DataPacket TPCASP::consultaPCASP(const QString& SQL, const TParametrosSQL& Parametros) const
{
    if (!FDataAccess)
        return {};
    std::optional<DataPacket> r = FDataAccess->ConsultaPCASP(SQL, Parametros);
    return r ? std::move(*r) : DataPacket{};
}

DataPacket TPCASP::consulta(const QString& SQL, const TParametrosSQL& Parametros) const
{
    if (!FDataAccess)
        return {};
    std::optional<DataPacket> r = FDataAccess->Consulta(SQL, Parametros);
    return r ? std::move(*r) : DataPacket{};
}

// Settles from which state's tables revenue, expense and plan are read. Fixed rules for some
// states and years come before the flags in ESTADOS_PCASP, and the chart-of-accounts database is
// let go at the end, whether or not this succeeds.
void TPCASP::CarregaConfiguracaoEstado()
{
    try {
        const DataPacket p = consultaPCASP(QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,"
                                                         "UTILIZA_PLANO_PADRAO from ESTADOS_PCASP where uf = :UF"),
                                           {{QStringLiteral("UF"), FEstado}});
        // A state without a row reads as "", hence not "S", and uses its own tables unless a fixed
        // rule applies.
        auto padrao = [&](const char* coluna) {
            return TextoPacote(p, 0, QString::fromLatin1(coluna)) == QLatin1String("S");
        };
        const int ano = exercicio();
        const QString& uf = FEstado;
        // The order matters: the rules for MA and RJ win over the flag. RJ reads SP's tables in
        // 2024 and its own in 2025, whatever the flag says.
        auto tabela = [&](bool usaPadrao) -> QString {
            if (uf == QLatin1String("MA"))
                return ano >= 2020 ? QStringLiteral("MA") : QStringLiteral("SP");
            if (uf == QLatin1String("RJ"))
                return ano < 2025 ? QStringLiteral("SP") : QStringLiteral("RJ");
            if (TPCASP_::umDe(uf, {"RR", "PI", "PB"}) && ano < 2014)
                return QStringLiteral("SP");
            if (usaPadrao)
                return QStringLiteral("SP");
            return uf;
        };
        F_UF_RECEITA = tabela(padrao("UTILIZA_RECEITA_PADRAO"));
        F_UF_DESPESA = tabela(padrao("UTILIZA_DESPESA_PADRAO"));

        // The plan follows the same rules with one state more, and the two fields must change
        // together: FUtilizaPlanoPadrao is true only where F_UF_PLANO is set to SP as the borrowed
        // plan.
        if (uf == QLatin1String("MA") && ano >= 2020) {
            F_UF_PLANO = QStringLiteral("MA");
            FUtilizaPlanoPadrao = false;
        } else if (uf == QLatin1String("MA")) {
            F_UF_PLANO = QStringLiteral("SP");
            FUtilizaPlanoPadrao = true;
        } else if (TPCASP_::umDe(uf, {"RR", "PI", "PB", "PE"}) && ano < 2014) {
            // PE is listed only here: before 2014 it takes SP's plan, while its revenue and
            // expense tables follow the flags.
            F_UF_PLANO = QStringLiteral("SP");
            FUtilizaPlanoPadrao = true;
        } else if (uf == QLatin1String("RJ") && ano < 2025) {
            F_UF_PLANO = QStringLiteral("SP");
            FUtilizaPlanoPadrao = true;
        } else if (uf == QLatin1String("RJ")) {
            F_UF_PLANO = QStringLiteral("RJ");
            FUtilizaPlanoPadrao = false;
        } else if (padrao("UTILIZA_PLANO_PADRAO")) {
            F_UF_PLANO = QStringLiteral("SP");
            FUtilizaPlanoPadrao = true;
        } else {
            F_UF_PLANO = uf;
            FUtilizaPlanoPadrao = false;
        }
    } catch (...) {
        // The error goes on to the constructor, which then yields no object, so the shared
        // database has to be let go first.
        if (FDataAccess)
            FDataAccess->Desconecta();
        throw;
    }
    if (FDataAccess)
        FDataAccess->Desconecta();
}

int TPCASP::VersaoEvento()
{
    const DataPacket p =
        consultaPCASP(QStringLiteral("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO"));
    return int(ValorPacote(p, 0, QStringLiteral("VERSAO")).toInt64());
}

bool TPCASP::VersaoEventoMinima(int Versao)
{
    // A query that fails counts as a version that is too low, so callers get false and no
    // exception.
    try {
        return VersaoEvento() >= Versao;
    } catch (const std::exception&) {
        return false;
    }
}

// Looks up the debit and credit accounts of an expense nature. The result is never null: when no
// row is found, its four texts are set empty.
std::shared_ptr<IPCASPDespesaResult> TPCASP::RetornaDespesa(const QString& Natureza)
{
    const TCatec catec(Natureza);
    const int uf = ListaUF(FEstado);
    // The key has the length used by FEstado, while the row is searched under F_UF_DESPESA, which
    // may be another state. In RS, "3.3.90.30.01" is searched as "33903001000000".
    DataPacket linhas =
        consultaPCASP(QStringLiteral("select * from TABCATEC where CATEC = :CATEC and uf = :UF and ano = :ANO"),
                      {{QStringLiteral("CATEC"), catec.ToString(uf, FExercicio)},
                       {QStringLiteral("UF"), F_UF_DESPESA},
                       {QStringLiteral("ANO"), FExercicio}});
    // Only RS has a second source, in the year's database. It is searched with Natureza exactly as
    // received, dots included, not with the compact key.
    if (uf == ListaUF(QStringLiteral("RS")) && linhas.rows.empty())
        linhas = consulta(QStringLiteral("select * from tabcatec_sub where catecsub = :CATECSUB and valido = 'S' "
                                         "and importado = 'N'"),
                          {{QStringLiteral("CATECSUB"), Natureza}});
    auto r = std::make_shared<TPCASPDespesaResult>();
    const QString conta = QStringLiteral("/*CONTA*/");
    r->SetFiltroDebito(TextoPacote(linhas, 0, QStringLiteral("EMPENHO_DEBITO")).replace(conta, QStringLiteral("BALCO")));
    r->SetFiltroCredito(
        TextoPacote(linhas, 0, QStringLiteral("EMPENHO_CREDITO")).replace(conta, QStringLiteral("BALCO")));
    r->SetContaDebito(TextoPacote(linhas, 0, QStringLiteral("CONTA_VARIACAO")));
    r->SetContaCredito(TextoPacote(linhas, 0, QStringLiteral("CONTA_COMPETEN")));
    return r;
}

// The revenue counterpart of RetornaDespesa, without a second source: a code that is not found
// gives an object with four empty texts.
std::shared_ptr<IPCASPReceitaResult> TPCASP::RetornaReceita(const QString& Receita)
{
    const TCodre codre(Receita);
    // The length comes from FEstado and the exercise, but the search below uses F_UF_RECEITA. The
    // stored codes of that state must have the same length for a row to match.
    QString codigo = codre.ToString(ListaUF(FEstado), FExercicio);
    codigo.remove(QLatin1Char('.'));
    const DataPacket linhas =
        consultaPCASP(QStringLiteral("select * from tabreceita where codre = :CODRE and uf = :UF and ano = :ANO"),
                      {{QStringLiteral("CODRE"), codigo},
                       {QStringLiteral("UF"), F_UF_RECEITA},
                       {QStringLiteral("ANO"), FExercicio}});
    auto r = std::make_shared<TPCASPReceitaResult>();
    const QString conta = QStringLiteral("/*CONTA*/");
    r->SetFILTRO_BALCO_PATRIM_V(
        TextoPacote(linhas, 0, QStringLiteral("FILTRO_VARIACAO")).replace(conta, QStringLiteral("BALCO")));
    r->SetFILTRO_BALCO_PATRIM_C(
        TextoPacote(linhas, 0, QStringLiteral("FILTRO_COMPETEN")).replace(conta, QStringLiteral("BALCO")));
    r->SetCONTA_BALCO_PATRIM_V(TextoPacote(linhas, 0, QStringLiteral("CONTA_VARIACAO")));
    r->SetCONTA_BALCO_PATRIM_C(TextoPacote(linhas, 0, QStringLiteral("CONTA_COMPETEN")));
    return r;
}

bool TPCASP::UtilizaPcasp()
{
    // The database is asked once per object; later calls return the kept answer.
    if (FCunsultaUtilizaPcasp) {
        if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo) {
            FUtilizaPcasp = true;
        } else {
            const DataPacket p = consultaPCASP(
                QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = :UF"), {{QStringLiteral("UF"), FEstado}});
            // The years are compared as text, which orders them correctly while both have four
            // digits: "2013" against "2014" gives true. A state without a row yields "", which
            // comes before any year, and so counts as using it.
            FUtilizaPcasp = PrimeiroValor(p).toString().compare(FExercicio) <= 0;
        }
        // Cleared only after the answer is there, so a query that raises is tried again at the
        // next call.
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::UtilizaPcaspEspecifico()
{
    return UtilizaPcasp() && TPCASP_::umDe(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

bool TPCASP::UtilizaMSC() const
{
    // The answer is yes from 2018 on, except in TO, where 2018 still follows the older level
    // counts and masks.
    const int ano = exercicio();
    if (ano < 2018)
        return false;
    return !(FEstado == QLatin1String("TO") && ano == 2018);
}

// Number of levels of an account code. MascaraConta has one mask for each count returned here, so
// a new count needs a mask there too.
int TPCASP::QtdeNiveisPlano() const
{
    const int ano = exercicio();
    if (UtilizaMSC()) {
        if (TPCASP_::umDe(FEstado, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        if (FEstado == QLatin1String("BA") || (FEstado == QLatin1String("MS") && ano >= 2021))
            return 10;
        if (TPCASP_::umDe(FEstado, {"AC", "CE", "PA", "RN"}))
            return 9;
        // This test looks at the revenue table in use, not at the state itself. A state that
        // borrows SP's table and is not caught above has 8 levels in 2018 and 9 from 2019.
        if (TPCASP_::umDe(F_UF_RECEITA, {"SP", "RJ", "ES", "MA"}) && ano >= 2019)
            return 9;
        return 8;
    }
    if (TPCASP_::umDe(FEstado, {"TO", "AL"}))
        return 11;
    if (TPCASP_::umDe(FEstado, {"RO", "RS"}))
        return 10;
    if (FEstado == QLatin1String("PR"))
        return 9;
    if (TPCASP_::umDe(FEstado, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

// The first group of four digits stands for four levels and each later group for one:
// "0000.00.0.0.00" has 4 + 4 = 8. Where UtilizaMSC holds, levels six and seven have one digit
// each; otherwise they have two. The default cases serve the lowest counts, 8 and 7.
QString TPCASP::MascaraConta() const
{
    const int niveis = QtdeNiveisPlano();
    if (UtilizaMSC()) {
        switch (niveis) {
        case 11: return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_");
        case 10: return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_");
        case 9: return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_");
        default: return QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_");
        }
    }
    switch (niveis) {
    case 11: return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 10: return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 9: return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_");
    case 8: return QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_");
    default: return QStringLiteral("0000\\.00\\.00\\.00;1;_");
    }
}

QString TPCASP::MascaraFonte() const
{
    const int ano = exercicio();
    // Only the exercises 2019 to 2021 use the mask with the extra four digits.
    return ano < 2019 || ano >= 2022 ? QStringLiteral("9.999;1;") : QStringLiteral("9.999.9999;1;");
}

int TPCASP::DigitosSubelemento(const QString& Estado) const
{
    // Measures the default text that TCatec appends, so the two cannot disagree: 6 for RS, and 2
    // for a state without a rule of its own.
    return int(TCatec::SubelementoPadrao(ListaUF(Estado)).size());
}

// Takes the previous exercise's rows in GRUPO order and stops at the first whose account is Conta.
// If that row is a D, the account on the row after it is the answer. With 211 as D followed by 213
// as C, 211 gives 213, while 213 gives "". An account that is not in the list also gives "".
QString TPCASP::ContasEvento81322(const QString& Conta)
{
    const DataPacket p = consultaPCASP(QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND "
                                                      "CONTA LIKE '2%' AND ANO=:ANO AND UF = :UF ORDER BY GRUPO"),
                                       {{QStringLiteral("ANO"), QString::number(exercicio() - 1)},
                                        {QStringLiteral("UF"), F_UF_PLANO}});
    for (size_t i = 0; i < p.rows.size(); ++i) {
        if (TextoPacote(p, i, QStringLiteral("CONTA")) != Conta)
            continue;
        if (TextoPacote(p, i, QStringLiteral("D_C")) != QLatin1String("D"))
            return QString();
        // On the last row the next one is the row itself.
        return i + 1 < p.rows.size() ? TextoPacote(p, i + 1, QStringLiteral("CONTA")) : Conta;
    }
    return QString();
}

void TPCASP::LeArquivoAuxiliar(const QString& Arquivo, Variant& Resultado)
{
    // The name is searched in upper case, so arq_aux must hold it that way. Without a matching
    // row, Resultado is overwritten with null.
    const DataPacket p = consultaPCASP(QStringLiteral("select codigo, dados from arq_aux where nomearq = :NOMEARQ"),
                                       {{QStringLiteral("NOMEARQ"), Maiusculas(Arquivo)}});
    Resultado = ValorPacote(p, 0, QStringLiteral("DADOS"));
}

QString TPCASP::FiltroRecursosLivres(const QString& Alias) const
{
    // The alias becomes part of the SQL text, where a parameter cannot stand, so only a plain
    // identifier is let through. The test comes before the state rules, so an empty or malformed
    // alias raises even for states without a filter.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!identificador.match(Alias).hasMatch())
        throw Exception(QStringLiteral("Apelido de tabela inválido: \"%1\"").arg(Alias));
    const QString& e = FEstado;
    const QString& a = Alias;
    // The cast makes the comparison numeric, so codes stored as '1' and '01' both match 1, and
    // leading zeros in the lists below make no difference.
    const QString inicio = QStringLiteral(" ( CAST(") + a;
    if (e == QLatin1String("BA"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,01) ) ");
    if (e == QLatin1String("CE"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (1) ) ");
    if (TPCASP_::umDe(e, {"MT", "MS"}))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,1) ) ");
    if (e == QLatin1String("PA"))
        return inicio + QStringLiteral(".FONGRUPO AS INTEGER) IN (1,3) ) ");
    if (TPCASP_::umDe(e, {"PI", "RR"}))
        return inicio + QStringLiteral(".FONGRUPO AS INTEGER) IN (1,901) ) ");
    if (e == QLatin1String("SP"))
        return inicio + QStringLiteral(".FONGRUPO AS INTEGER) IN (1,4,91,94) ) ");
    if (e == QLatin1String("RS"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (0001,0020) ) ");
    if (e == QLatin1String("MG"))
        return inicio + QStringLiteral(".VINGRUPO AS INTEGER) IN (000,001) ) ");
    if (e == QLatin1String("AM"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (010) ) ");
    if (TPCASP_::umDe(e, {"AP", "MA", "RO"}))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (00,01) ) ");
    if (e == QLatin1String("RN"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (00,000) ) ");
    if (e == QLatin1String("PB"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (00,001,111) ) ");
    if (e == QLatin1String("RJ"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,00,11) ) ");
    if (e == QLatin1String("TO"))
        return inicio + QStringLiteral(".FONCODIGO AS INTEGER) IN (00) ) ");
    // In GO, codes 90 to 93 count only together with certain values of VINGRUPO. That column is
    // compared as text, so its leading zeros do matter.
    if (e == QLatin1String("GO"))
        return QStringLiteral(" ((CAST(") + a + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR ")
               + QStringLiteral(" (CAST(") + a + QStringLiteral(".FONCODIGO AS INTEGER) IN (90,91,92,93) AND ") + a
               + QStringLiteral(".VINGRUPO IN ('024','028','032'))) ");
    // States without a rule get "" and not a condition that is always true; a caller that joins
    // the filter with AND has to test for this.
    return QString();
}

void TPCASP::carregaCategoriasNacionais()
{
    // The categories are loaded once and kept. They belong to FExercicio, so the set must not
    // outlive a change of exercise; Assign replaces it for this reason.
    if (_CdsNMSC->Active())
        return;
    // The short output names are those that existeCategoria asks for, so both places must change
    // together.
    DataPacket p = consultaPCASP(QStringLiteral("select categoria c, grupo g, modalidade m, elemento e, desdobro d, "
                                                "tipo from tabcatec where uf = 'ZZ' and ano = :ANO"),
                                 {{QStringLiteral("ANO"), FExercicio}});
    // No fields means that the query did not run. The set stays closed and the next call tries
    // again, whereas a result with fields but no rows is loaded and kept as empty.
    if (p.fields.empty())
        return;
    _CdsNMSC->LoadFromPacket(std::move(p));
}

// A national category whose leading parts (C, G, M, E, D) equal these and,
// when given, of that kind.
bool TPCASP::existeCategoria(const QStringList& Partes, const QString& Tipo) const
{
    // The order must match that of partesNatureza, and Partes may have at most these five entries.
    // Fewer entries compare only the leading levels.
    static const QString colunas[] = {QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("M"),
                                      QStringLiteral("E"), QStringLiteral("D")};
    // The search moves the cursor of the shared set even though the method is const, so no caller
    // may rely on the current row afterwards.
    TClientDataSet& cds = *_CdsNMSC;
    if (!cds.Active())
        return false;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        bool igual = Tipo.isEmpty() || cds.FieldByName(QStringLiteral("TIPO")).AsString() == Tipo;
        for (int i = 0; igual && i < Partes.size(); ++i)
            igual = cds.FieldByName(colunas[i]).AsString() == Partes.at(i);
        if (igual)
            return true;
    }
    return false;
}

bool TPCASP::CategoriasDespesaNacional(const QString& Natureza, bool SomenteAnalitica)
{
    carregaCategoriasNacionais();
    if (!_CdsNMSC->Active() || _CdsNMSC->IsEmpty())
        return false;
    const QStringList p = TPCASP_::partesNatureza(Natureza);
    if (SomenteAnalitica)
        return existeCategoria(p, QStringLiteral("A"));
    return existeCategoria(p, QStringLiteral("S")) || existeCategoria(p, QStringLiteral("A"));
}

// Builds a condition on TABCATEC.CATEC from the longest part of the nature that the national
// categories know. It returns "" when these could not be loaded or have no rows, which differs
// from the condition that matches nothing.
QString TPCASP::FiltroCatecEstado(const QString& Natureza, const QString& Complemento)
{
    carregaCategoriasNacionais();
    if (!_CdsNMSC->Active() || _CdsNMSC->IsEmpty())
        return QString();
    QStringList p = TPCASP_::partesNatureza(Natureza);
    const QString& c = p[0];
    QString semPontos = Natureza;
    semPontos.remove(QLatin1Char('.'));
    // Complemento takes the place of everything after the element: "3.3.90.93.01" with "98" gives
    // "33909398". The key is formed before the GO change below and so keeps the original group.
    const QString chave = Complemento.trimmed().isEmpty() ? semPontos : p[0] + p[1] + p[2] + p[3] + Complemento;
    // GO files a few natures under another group, so the group is swapped before the search:
    // 339094 is searched as 319094, and 319034 as 339034.
    if (FEstado == QLatin1String("GO")) {
        const QString cgme = p[0] + p[1] + p[2] + p[3];
        if (TPCASP_::umDe(cgme, {"339094", "339001", "339003"}))
            p[1] = QStringLiteral("1");
        else if (cgme == QLatin1String("319034"))
            p[1] = QStringLiteral("3");
    }
    auto como = [](const QString& prefixo) {
        return QStringLiteral(" TABCATEC.CATEC LIKE '") + TPCASP_::literal(prefixo) + QStringLiteral("%' ");
    };
    QString W;
    if (existeCategoria(p.mid(0, 4)))
        W = como(p[0] + p[1] + p[2] + p[3]);
    else if (existeCategoria(p.mid(0, 3)))
        W = como(p[0] + p[1] + p[2]);
    else if (existeCategoria(p.mid(0, 2)))
        W = como(p[0] + p[1]);
    else if (existeCategoria(p.mid(0, 1)))
        W = como(c);
    else if (c == QLatin1String("7"))
        W = existeCategoria({QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("99"), QStringLiteral("99"),
                             QStringLiteral("99")})
                ? QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' ")
                : QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ");
    else
        W = QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ");

    if (exercicio() >= 2021) {
        // The exceptions go by the state whose expense table is read. A state that borrows SP's
        // table therefore follows SP's exception.
        const QString& uf = F_UF_DESPESA;
        // The outer parentheses hold the OR together, so that a condition the caller adds with AND
        // applies to all alternatives.
        const QString alternativas =
            QStringLiteral(" ((") + W + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
        // The prefixes differ in length on purpose: the first group and RR need the sub-element 01
        // as well, while AL takes any code under 332001 or 332003.
        if (TPCASP_::umDe(uf, {"AC", "AM", "CE", "PB", "RN", "RS", "RO"})
            && (chave.startsWith(QLatin1String("33200101")) || chave.startsWith(QLatin1String("33200301"))))
            W = alternativas;
        else if (uf == QLatin1String("AL")
                 && (chave.startsWith(QLatin1String("332001")) || chave.startsWith(QLatin1String("332003"))))
            W = alternativas;
        else if (uf == QLatin1String("RR") && chave.startsWith(QLatin1String("33200101")))
            W = alternativas;
        else if (uf == QLatin1String("SP") && chave.startsWith(QLatin1String("33909398")))
            W = QStringLiteral(" ((") + W + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%')) ");
    }
    return W;
}

// Tells whether a month has any movement. Month 0 asks about the opening of the exercise, 1 to 12
// are the calendar months, and 13 and 14 are valid but have no movement.
bool TPCASP::ExisteMovimentoCaixa(int Mes, const QString& Empresa)
{
    if (Mes < 0 || Mes > 14)
        throw Exception(QStringLiteral("Mês inválido para a consulta de movimento: %1").arg(Mes));
    if (Mes == 13 || Mes == 14)
        return false;
    // A blank Empresa leaves out both the condition and its parameter. The two must go together,
    // so that the statement and the bound values agree.
    const bool porEntidade = !Empresa.trimmed().isEmpty();
    auto filtro = [&](const char* coluna) {
        return porEntidade ? QStringLiteral("and ") + QString::fromLatin1(coluna) + QStringLiteral(" = :EMPRESA ")
                           : QString();
    };
    const QDate inicio(exercicio(), 1, 1);
    // DATA has to stay the first entry, because semData below is made by skipping exactly one.
    TParametrosSQL parametros = {{QStringLiteral("DATA"), inicio}};
    if (porEntidade)
        parametros.push_back({QStringLiteral("EMPRESA"), Empresa.trimmed()});
    // Looks for an entity in force on 1 January: one that began by that day or has no start date,
    // and that ends on or after it or has no end date. A null abertura_diario counts as 'S'.
    if (Mes == 0) {
        const DataPacket p =
            consulta(QStringLiteral("select first 1 a.empresa from tabempresa a where coalesce(a.abertura_diario, 'S') "
                                    "= 'S'  and (cast(a.data_ext as date) >= :DATA or a.data_ext is null) and "
                                    "(cast(a.data_inicio as date) <= :DATA or a.data_inicio is null) ")
                         + filtro("a.empresa"),
                     parametros);
        return !p.rows.empty();
    }
    parametros.push_back({QStringLiteral("MES"), Mes});
    // The date must be later than 1 January, so cash entries of that day are not taken as
    // movement.
    const QString caixa =
        QStringLiteral("select first 1 a.reg from ordcai a inner join descon_detalhe b on b.conta = a.conta and "
                       "b.contad = a.contad inner join descon c on c.conta = a.conta where a.dtlan > :DATA ")
        + filtro("c.empresa")
        + QStringLiteral("and (cast(a.debit as numeric(14,2)) > 0  or cast(a.credi as numeric(14,2)) > 0) "
                         "and extract(month from a.dtlan) = :MES");
    // The other statements do not look at the exercise's first day.
    TParametrosSQL semData(parametros.begin() + 1, parametros.end());
    const QString empenhos = QStringLiteral("select first 1 a.pkemp from despes a inner join desdis b on b.ficha = "
                                            "a.ficha where b.extra = 'N' and cast(a.vadem as numeric(14,2)) > 0 and "
                                            "extract(month from a.datae) = :MES ")
                             + filtro("b.empresa");
    const QString liquidacoes =
        QStringLiteral("select first 1 v.pkemp from viewliq v inner join despes a on a.pkemp = v.pkemp inner join "
                       "desdis b on b.ficha = a.ficha where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 and "
                       "extract(month from v.datae) = :MES ")
        + filtro("b.empresa");
    const QString lancamentos =
        QStringLiteral("select first 1 a.nlanc from desald a inner join desdis b on b.ficha = a.ficha where b.extra "
                       "= 'N' and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES ")
        + filtro("b.empresa");
    const QString receitas =
        QStringLiteral("select first 1 a.nlanc from recalp a inner join recdis b on b.ficha = a.ficha where b.extra "
                       "= 'N' and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = :MES ")
        + filtro("b.empresa");
    // Only the existence of a row matters, hence "first 1" in the statements. The cash statement
    // runs first and the others follow until one finds something; the order affects only the
    // number of queries.
    if (!consulta(caixa, parametros).rows.empty())
        return true;
    for (const QString& sql : {empenhos, liquidacoes, lancamentos, receitas})
        if (!consulta(sql, semData).rows.empty())
            return true;
    return false;
}

void TPCASP::CategoriasDespesa(DataPacket& Resultado)
{
    // Runs the query at each call and hands over the rows without using the kept set; without a
    // connection Resultado becomes an empty packet.
    Resultado = consultaPCASP(
        QStringLiteral("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = :ANO"),
        {{QStringLiteral("ANO"), FExercicio}});
}

bool TPCASP::CodigoValidoEstado(const QString& Natureza) const
{
    const QStringList p = TPCASP_::partesNatureza(Natureza);
    const QString& m = p[2];
    const QString& e = p[3];
    // Element 32 outside modality 71 is valid only in MT from 2020. With modality 71 it falls
    // through to the last test, which accepts only element 30, and so gives false.
    if (e == QLatin1String("32") && m != QLatin1String("71"))
        return FEstado == QLatin1String("MT") && exercicio() >= 2020;
    return e == QLatin1String("30") && m != QLatin1String("71") && m != QLatin1String("50");
}

bool TPCASP::EstadoEmListaFixa() const
{
    // Goes by the plan in use: a state that borrows SP's plan counts as listed because SP is.
    return exercicio() >= 2022
           && TPCASP_::umDe(F_UF_PLANO, {"AL", "CE", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PI", "PR", "RJ", "RO",
                                "RR", "RS", "SP", "TO"});
}

// Copies this object into pObj, creating the target when the pointer is null. A target of another
// class is refused, since its fields could not be filled.
void TPCASP::Assign(std::shared_ptr<IPCASP>& pObj) const
{
    if (!pObj)
        pObj = std::make_shared<TPCASP>();
    auto* destino = dynamic_cast<TPCASP*>(pObj.get());
    if (!destino)
        throw Exception(QStringLiteral("Invalid class typecast"));
    // Copying onto itself would throw away the categories already loaded.
    if (destino == this)
        return;
    // The data access is shared and not duplicated: both objects send their statements to the same
    // one.
    destino->FDataAccess = FDataAccess;
    destino->FPCASPAtivo = FPCASPAtivo;
    destino->FExercicio = FExercicio;
    destino->FDB = FDB;
    // The target may hold categories of another exercise. It gets a closed set, which is loaded at
    // first use with the copied exercise.
    destino->_CdsNMSC = std::make_unique<TClientDataSet>();
    destino->FEstado = FEstado;
    destino->FFiltroFonte = FFiltroFonte;
    destino->FUtilizaPcasp = FUtilizaPcasp;
    destino->FUtilizaPlanoPadrao = FUtilizaPlanoPadrao;
    // Copied together with FUtilizaPcasp, so the target takes over an answer already found or
    // still asks for it itself.
    destino->FCunsultaUtilizaPcasp = FCunsultaUtilizaPcasp;
    destino->F_UF_RECEITA = F_UF_RECEITA;
    destino->F_UF_DESPESA = F_UF_DESPESA;
    destino->F_UF_PLANO = F_UF_PLANO;
}
