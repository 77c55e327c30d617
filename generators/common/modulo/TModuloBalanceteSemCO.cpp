// The trial balance's details without CO parts: the sources as the
// journal's three-character expression gives them, January too. The years
// that key their details so share these types, queries, line checks and
// file; each keys its own types (14, 29, 30, 31) itself.
#include "generators/common/modulo/TModuloBalancete.h"

#include "core/FuncoesTexto.h"
#include "platform/base/Exception.h"

#include <algorithm>
#include <array>

namespace BalanceteSemCO_ {

// These bind static members, so they are called without an object; an overload added to one of
// them would make the deduced type ambiguous.
constexpr auto Coluna = &TModuloBalancete::Coluna_Detalhe;
constexpr auto Zeros = &TModuloBalancete::Numero_Com_Zeros;
constexpr auto Numero = &TModuloBalancete::Numero_Codigo;

bool Branco(const QString& s) { return s.trimmed().isEmpty(); }

// An entity's organ and unit: the unit of three digits, six from 1000 on.
QString Orgao_Unidade(const QString& org, const QString& und)
{
    // Organ "2" with unit "15" gives "02015", while unit "1000" gives "02001000": the result is
    // five characters or eight, depending on the unit's number.
    return Zeros(org, 2) + Zeros(und, Numero(und) < 1000 ? 3 : 6);
}

// Type 24: the transfer's body and unit.
std::pair<QString, QString> Repasse(const TModuloBalancete::TLerColuna& ler, const QString& conta, bool prefeitura)
{
    // For a non-prefeitura the unit comes from CODIGO_ORG and COD_UNID, otherwise from the
    // recipient's columns. A pair counts only when both halves are filled, so half a pair never
    // reaches the key.
    const QString org = Coluna(ler, "CODIGO_ORG"), und = Coluna(ler, "COD_UNID");
    const bool concedente = !Branco(org) && !Branco(und);
    QString unidade;
    if (!prefeitura) {
        if (concedente)
            unidade = Zeros(org, 2) + Zeros(und, 3);
    } else {
        const QString orgR = Coluna(ler, "ORG_RECEBEDOR"), undR = Coluna(ler, "UND_RECEBEDOR");
        if (!Branco(orgR) && !Branco(undR))
            unidade = Orgao_Unidade(orgR, undR);
    }
    // With no complete pair the row's own unit is used, which may be empty too when CODTCE and
    // CODLO are both blank.
    if (unidade.isEmpty())
        unidade = TModuloBalancete::Unidade_Sem_CO(ler);
    QString orgao = Completa_Zeros(Coluna(ler, prefeitura ? "ORGAORECEBEDOR" : "CODAUDESP"), 2);
    // Accounts starting with 45 replace the recipient worked out above: the body always becomes
    // CODAUDESP, while the unit changes only if CODIGO_ORG and COD_UNID are both filled.
    if (prefeitura && conta.startsWith(QLatin1String("45"))) {
        if (concedente)
            unidade = Orgao_Unidade(org, und);
        orgao = Completa_Zeros(Coluna(ler, "CODAUDESP"), 2);
    }
    return {orgao, unidade};
}

// A detail's key: the account, the fund and the parts, each ended by ";",
// in one allocation (it is made for every row of the rebuild).
QString Partes(const TModuloBalancete::TContextoChave& ctx, const QString* partes, qsizetype n)
{
    // The 2 stands for the ";" after account and fund, n for those after the parts. The text
    // starts uninitialized and is filled by raw pointer, so this sum must match exactly what poe
    // writes below: too small overruns the buffer, too large leaves garbage at the end.
    qsizetype tamanho = ctx.conta.size() + ctx.fundo.size() + 2 + n;
    for (qsizetype i = 0; i < n; ++i)
        tamanho += partes[i].size();
    // Copied straight into the text's room: an append per part and per ";"
    // cost more than the copies themselves.
    QString t(tamanho, Qt::Uninitialized);
    QChar* o = t.data();
    const auto poe = [&o](const QString& s) {
        o = std::copy_n(s.constData(), s.size(), o);
        *o++ = QLatin1Char(';');
    };
    poe(ctx.conta);
    poe(ctx.fundo);
    for (qsizetype i = 0; i < n; ++i)
        poe(partes[i]);
    return t;
}

} // namespace BalanceteSemCO_

// Takes characters 3-4, a "0", then characters 5-6: "020304" gives "03004". A shorter code raises
// no error but yields less, and an empty one gives just "0", which is why Unidade_Sem_CO tests for
// blank first.
QString TModuloBalancete::Unidade_Codlo(const QString& codlo)
{
    // Cut as views and joined once: a key of every row may have one.
    const QStringView v(codlo);
    QString r;
    r.reserve(5);
    r.append(v.mid(2, 2)).append(QLatin1Char('0')).append(v.mid(4, 2));
    return r;
}

// CODTCE wins and is returned as read, without padding; the unit is built from CODLO only when
// CODTCE is blank. With both blank the result is empty, and the key keeps an empty part in that
// place.
QString TModuloBalancete::Unidade_Sem_CO(const TLerColuna& ler)
{
    const QString codtce = Coluna_Detalhe(ler, "CODTCE");
    if (!BalanceteSemCO_::Branco(codtce))
        return codtce;
    const QString codlo = Coluna_Detalhe(ler, "CODLO");
    return BalanceteSemCO_::Branco(codlo) ? QString() : Unidade_Codlo(codlo);
}

// Picks the digits around the separators: "3.1.90.11.01" gives "3", "1", "90" and "11", so
// "319011". The two characters from position 10, here "01", are the subelement, which callers cut
// themselves.
QString TModuloBalancete::Natureza_Despesa(const QString& cdcatec)
{
    // Cut as views and joined once: every expense row of a rebuild has one.
    const QStringView v(cdcatec);
    QString r;
    r.reserve(6);
    r.append(v.mid(0, 1)).append(v.mid(2, 1)).append(v.mid(4, 2)).append(v.mid(7, 2));
    return r;
}

QString TModuloBalancete::Partes_Detalhe(const TContextoChave& ctx, const QStringList& partes)
{
    return BalanceteSemCO_::Partes(ctx, partes.constData(), partes.size());
}

// Lets a braced list go straight to the builder without making a QStringList first; its elements
// are contiguous, so begin() serves as the array.
QString TModuloBalancete::Partes_Detalhe(const TContextoChave& ctx, std::initializer_list<QString> partes)
{
    return BalanceteSemCO_::Partes(ctx, partes.begin(), qsizetype(partes.size()));
}

// Builds a single key for the types handled here, leaving the second text empty. The order of the
// parts is the order of the fields in the key, and validation reads them by position, so moving
// one means changing the checks as well.
TModuloBalancete::TChaveContaCorrente TModuloBalancete::Chave_Sem_CO(const TPerfilAno& perfil, int tipo,
                                                                   const TLerColuna& coluna,
                                                                   const TContextoChave& ctx, bool prefeitura)
{
    using namespace BalanceteSemCO_;
    const auto c = [&coluna](const char* nome) { return Coluna(coluna, nome); };
    const auto partes = [&ctx](std::initializer_list<QString> l) {
        return TChaveContaCorrente{Partes_Detalhe(ctx, l), QString()};
    };
    switch (tipo) {
    case 16:
        // The source counts only when ISF is "F". Otherwise its part is empty but still ended by
        // ";", so account A, fund B and ISF "P" give "A;B;P;;".
        return partes({c("ISF"), c("ISF") == QLatin1String("F") ? c("FONTERECURSO") : QString()});
    case 17:
        return partes({c("ISF"), c("CONTA"), c("FONTERECURSO")});
    case 18:
        return partes({c("FONTERECURSO")});
    case 20: {
        const QString cdcatec = c("CDCATEC");
        return partes({Extrai_Numeros(c("FORN_IDENT")), c("TIPORECURSO"), c("CDFUNCAO"), c("CDSUBFUNCAO"),
                       Natureza_Despesa(cdcatec), cdcatec.mid(10, 2), c("FONTERECURSO")});
    }
    case 21:
        return partes({Extrai_Numeros(c("FORN_IDENT")), c("FONTERECURSO")});
    case 22:
        return partes({c("ISF"), c("CONTA")});
    case 24: {
        const auto [orgao, unidade] = Repasse(coluna, ctx.conta, prefeitura);
        return partes({orgao, unidade});
    }
    case 27:
        return partes({ctx.codigoSicom, Unidade_Sem_CO(coluna), c("FONTERECURSO"), c("ISF")});
    case 28:
        return partes({c("CONTA"), c("FONTERECURSO")});
    // Type 32 has no detail here: the key is empty and Consulta_Sem_CO returns no query for it.
    case 32:
        return {};
    default:
        return Chave_Conta_Corrente(perfil, tipo, coluna, ctx);
    }
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TModuloBalancete::Consulta_Sem_CO(const TPerfilAno& perfil,
                                                                                        int tipo, bool atual)
{
    // Type 22 reads the bank account as type 17 does.
    if (tipo == 22)
        return Consulta_Conta_Corrente(perfil, 17, atual);
    if (tipo == 32)
        return std::nullopt;
    return Consulta_Conta_Corrente(perfil, tipo, atual);
}

// Returns two keys for one commitment: the current one, and an alternative that differs only in
// both units and the document number.
TModuloBalancete::TChaveContaCorrente TModuloBalancete::Chave_Empenho_Sem_CO(const TLerColuna& coluna,
                                                                           const TContextoChave& ctx)
{
    const auto c = [&coluna](const char* nome) { return Coluna_Detalhe(coluna, nome); };
    const QString ndoc = c("NDOC"), anoDoc = c("ANO_DOC");
    QString unidade, origem, numero;
    // Only a document of another year, with the restos open, is looked up there. With them closed,
    // an older document takes its unit and number from the row, like one of the current year.
    if (anoDoc != ctx.anoAtu && ctx.restosAbertos) {
        // Without its row the parts stay empty: the line checks tell.
        TResto r;
        if (ctx.buscarResto && ctx.buscarResto(ndoc, anoDoc, r))
            unidade = r.unidade, origem = r.unidadeOrigem, numero = r.numero;
    } else {
        unidade = origem = Unidade_Sem_CO(coluna);
        numero = Completa_Zeros(ndoc, ctx.tamanhoEmp);
    }
    QString acao = c("CDPROJATIV");
    if (acao.isEmpty())
        acao = QStringLiteral("0000");
    const QString cdcatec = c("CDCATEC");
    // Partes puts account and fund in front, so index i here is part i + 2 of the line: the
    // number, at 11, is checked as part 13. The fixed blank at 7 becomes part 9, which the type 14
    // checks leave out.
    std::array<QString, 13> partes = {ctx.codigoSicom,   unidade,
                                      origem,            c("CDFUNCAO"),
                                      c("CDSUBFUNCAO"),  c("CDPROGRAMA"),
                                      acao,              QStringLiteral(" "),
                                      Natureza_Despesa(cdcatec), cdcatec.mid(10, 2),
                                      c("FONTERECURSO"), numero,
                                      anoDoc};
    // This key must be built before the array is changed below, as both are made from the same
    // parts.
    QString chave = BalanceteSemCO_::Partes(ctx, partes.data(), qsizetype(partes.size()));
    // A previous month's row keyed on the units of CODLO is continued.
    partes[1] = partes[2] = Unidade_Codlo(c("CODLO"));
    // The alternative key carries the number as read, without the zeros added above.
    partes[11] = ndoc;
    return {std::move(chave), BalanceteSemCO_::Partes(ctx, partes.data(), qsizetype(partes.size()))};
}

// The parts are views into linha, so they are valid only while that text lives unchanged. The text
// after the last ";" is also a part: "A;B;" gives "A", "B" and an empty one, and an empty line
// gives one empty part.
TModuloBalancete::TPartesLinha TModuloBalancete::Partes_Linha(const QString& linha)
{
    TPartesLinha partes;
    const QStringView v(linha);
    qsizetype inicio = 0;
    for (qsizetype i = v.indexOf(u';'); i >= 0; i = v.indexOf(u';', inicio)) {
        partes.append(v.sliced(inicio, i - inicio));
        inicio = i + 1;
    }
    partes.append(v.sliced(inicio));
    return partes;
}

void TModuloBalancete::Validar_Partes(const QString& tipo, const QString& linha, const TPartesExigidas& exigidas)
{
    const TPartesLinha partes = Partes_Linha(linha);
    // A line with too few parts is reported like one with a blank part, since value() gives an
    // empty view past the end. Each missing part gets its own log entry, with the account taken
    // from part 0.
    for (const auto& [n, titulo] : exigidas)
        if (partes.value(n).trimmed().isEmpty())
            Gravar_Log({QString::fromUtf8(titulo), QStringLiteral("NÃO INFORMADO."),
                        QStringLiteral("TIPO CONTA CORRENTE: ") + tipo + QStringLiteral(", CONTA CONTÁBIL: ")
                            + partes.value(0).toString(),
                        true});
}

void TModuloBalancete::Validar_Linha_Sem_CO(const QString& tipo, const QString& linha)
{
    // The parts these keys put elsewhere; the others as the years share them.
    static const std::vector<std::pair<QString, TPartesExigidas>> proprios = {
        {QStringLiteral("14"),
         {{1, "FUNDO"}, {3, "UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"}, {4, "UNIDADE/SUBUNIDADE ORÇAMENTÁRIA ORIGINAL"},
          {5, "FUNÇÃO"}, {6, "SUBFUNÇÃO"}, {7, "PROGRAMA"}, {8, "AÇÃO"}, {10, "NATUREZA DA DESPESA"},
          {11, "SUBELEMENTO"}, {12, "FONTE DE RECURSOS"}, {13, "NÚMERO DO EMPENHO"}, {14, "ANO DE INSCRIÇÃO"}}},
        {QStringLiteral("27"),
         {{1, "FUNDO"}, {2, "CÓDIGO DO ÓRGÃO"}, {3, "UNIDADE OU SUBUNIDADE ORÇAMENTÁRIA"}, {4, "FONTE DE RECURSOS"},
          {5, "ATRIBUTO SUPERÁVIT FINANCEIRO"}}},
        {QStringLiteral("31"),
         {{1, "FUNDO"}, {2, "NATUREZA DA RECEITA"}, {3, "FONTE DE RECURSOS"}, {4, "TIPO DE EMENDA PARLAMENTAR"}}},
    };
    bool ok = false;
    const int numero = tipo.toInt(&ok);
    // A type that is not a number, or lies outside 11 to 31, is left unchecked without a log
    // entry.
    if (!ok || numero < 11 || numero > 31)
        return;
    for (const auto& [t, checks] : proprios) {
        if (t != tipo)
            continue;
        Validar_Partes(tipo, linha, checks);
        return;
    }
    // Types without a list of their own go to the shared checks; the qualified name keeps the call
    // on this class's version even if a derived class has another.
    TModuloBalancete::Validar_Linha_Conta_Corrente(tipo, linha);
}

// There is no filter, so the rows of all entities and years come back and selecting among them is
// left to the reader.
QString TModuloBalancete::Consulta_Restos_Sem_CO()
{
    return QStringLiteral("SELECT ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                          "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, DOTACAO_ORIGEM, VALOR_ORIGEM_EMP, SALDO_ANT_PROC, "
                          "SALDO_ANT_NPROC, TIPODOC_CREDOR, NRODOC_CREDOR, DB FROM TCE_RESTOS");
}

// Throws when CADCLI holds more than one non-null CGC; none or one passes.
void TModuloBalancete::Recusar_Varias_Bases()
{
    Abrir_Consulta(QStringLiteral("SELECT COUNT(CGC) AS BASES FROM CADCLI"), CdsAux);
    if (CdsAux.FieldByName(QStringLiteral("BASES")).AsInteger() > 1)
        throw Exception(QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
}

// The check is handed over as a callback instead of being run here, so its exception comes out
// through Gravar_Balancete.
void TModuloBalancete::Gravar_Balancete_Base_Unica()
{
    Gravar_Balancete({.aoAbrir = [this] { Recusar_Varias_Bases(); }});
}
