// The trial balance's detail keys, queries and line checks by this year's
// rules.
// Unlike 2023: no CO part anywhere and the sources as the journal's
// three-character expression gives them, January too; type 22 is the
// attribute and the bank account; type 20 ends at the source; type 30 ends
// with the pension commitment type; type 31 carries the parliamentary
// amendment; the type-24 unit follows the conceding or receiving body by
// whether the run's entity is the city hall; type 27's unit is empty when
// the row has no unit; no type 32. The type-14 units and the type-27
// attribute are checked at their own parts, type 31's amendment too. An
// earlier commitment is found in TCE_RESTOS by the court's number as typed
// there (then by the suite's), so a number with letters or a "/" in the
// table is read like any other.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/TModuloBalanceteTipo29.h"

#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "platform/base/Exception.h"
#include "platform/text/Regional.h"

namespace BALANCETE_2022_ {

// The journal's source of a financial attribute ("F"), as its expression
// gives it in January too.
QString Fonte29(const TValoresTipo29& v)
{
    const auto coluna = &TModuloBalancete::Coluna_Detalhe;
    return coluna(v.ler, "ISF") == QLatin1String("F") ? coluna(v.ler, "FONTERECURSO") : QString();
}

// The type-29 detail after the account and the fund, as built.
const TTabelaCampos<TValoresTipo29>& Tipo29()
{
    using namespace Campos29;
    static const TTabelaCampos<TValoresTipo29> t = {
        {.nome = "atributoSuperavit", .tipo = u"ST", .tamanho = 0, .valor = atributo},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 0, .valor = Fonte29},
        {.nome = "dividaConsolidada", .tipo = u"ST", .tamanho = 0, .valor = codigoDivida},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("BALANCETE"), QStringLiteral("29"), Tipo29())};
}

constexpr auto Coluna = &TModuloBalancete::Coluna_Detalhe;
constexpr auto Zeros = &TModuloBalancete::Numero_Com_Zeros;
constexpr auto Numero = &TModuloBalancete::Numero_Codigo;

bool Branco(const QString& s) { return s.trimmed().isEmpty(); }

// The unit of CODLO: characters 3-4, "0", 5-6.
QString Unidade_Codlo(const QString& codlo)
{
    return codlo.mid(2, 2) + QLatin1Char('0') + codlo.mid(4, 2);
}

// The row's budget unit: CODTCE, else by CODLO; empty when both are blank.
QString Unidade(const TModuloBalancete::TLerColuna& ler)
{
    const QString codtce = Coluna(ler, "CODTCE");
    if (!Branco(codtce))
        return codtce;
    const QString codlo = Coluna(ler, "CODLO");
    return Branco(codlo) ? QString() : Unidade_Codlo(codlo);
}

// An entity's organ and unit: the unit of three digits, six from 1000 on.
QString Orgao_Unidade(const QString& org, const QString& und)
{
    return Zeros(org, 2) + Zeros(und, Numero(und) < 1000 ? 3 : 6);
}

// Type 24: the transfer's body and unit.
std::pair<QString, QString> Repasse(const TModuloBalancete::TLerColuna& ler, const QString& conta, bool prefeitura)
{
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
    if (unidade.isEmpty())
        unidade = Unidade(ler);
    QString orgao = Completa_Zeros(Coluna(ler, prefeitura ? "ORGAORECEBEDOR" : "CODAUDESP"), 2);
    if (prefeitura && conta.startsWith(QLatin1String("45"))) {
        if (concedente)
            unidade = Orgao_Unidade(org, und);
        orgao = Completa_Zeros(Coluna(ler, "CODAUDESP"), 2);
    }
    return {orgao, unidade};
}

// The expense natures whose pension detail names its commitment type.
const QStringList kNaturezasRpps = {
    QStringLiteral("31900101"), QStringLiteral("31900102"), QStringLiteral("31900301"), QStringLiteral("31900302"),
    QStringLiteral("31909102"), QStringLiteral("31909103"), QStringLiteral("31909201"), QStringLiteral("31909203"),
    QStringLiteral("31909205"), QStringLiteral("31909403"), QStringLiteral("31909413"),
};

// Six digits of category, group, modality and element, then the sub-element.
QString Natureza(const QString& cdcatec)
{
    return cdcatec.mid(0, 1) + cdcatec.mid(2, 1) + cdcatec.mid(4, 2) + cdcatec.mid(7, 2);
}

} // namespace BALANCETE_2022_

TdmGera2022::TChaveContaCorrente TdmGera2022::Chave_Detalhe(int tipo, const TLerColuna& coluna,
                                                            const TContextoChave& ctx)
{
    using namespace BALANCETE_2022_;
    const QString inicio = ctx.conta + QLatin1Char(';') + ctx.fundo + QLatin1Char(';');
    auto partes = [&inicio](const QStringList& l) {
        QString t = inicio;
        for (const QString& p : l)
            t += p + QLatin1Char(';');
        return t;
    };
    const auto c = [&coluna](const char* nome) { return Coluna(coluna, nome); };
    const QString branco = QStringLiteral(" ");
    switch (tipo) {
    case 14: {
        const QString ndoc = c("NDOC"), anoDoc = c("ANO_DOC");
        QString unidade, origem, numero;
        TResto r;
        if (ctx.restosAbertos && anoDoc != ctx.anoAtu) {
            if (ctx.buscarResto && ctx.buscarResto(ndoc, anoDoc, r))
                unidade = r.unidade, origem = r.unidadeOrigem, numero = r.numero;
            else
                unidade = origem = c("CODTCE"), numero = ndoc;
        } else {
            unidade = origem = Unidade(coluna);
            numero = Completa_Zeros(ndoc, ctx.tamanhoEmp);
        }
        QString acao = c("CDPROJATIV");
        if (acao.isEmpty())
            acao = QStringLiteral("0000");
        const QString cdcatec = c("CDCATEC");
        const QStringList resto = {c("CDFUNCAO"), c("CDSUBFUNCAO"), c("CDPROGRAMA"), acao, branco, Natureza(cdcatec),
                                   cdcatec.mid(10, 2), c("FONTERECURSO"), numero, anoDoc};
        // A previous month's row keyed on the units of CODLO is continued.
        const QString codlo = Unidade_Codlo(c("CODLO"));
        return {partes(QStringList{ctx.codigoSicom, unidade, origem} + resto),
                partes(QStringList{ctx.codigoSicom, codlo, codlo} + resto)};
    }
    case 16:
        return {partes({c("ISF"), c("ISF") == QLatin1String("F") ? c("FONTERECURSO") : QString()}), QString()};
    case 17:
        return {partes({c("ISF"), c("CONTA"), c("FONTERECURSO")}), QString()};
    case 18:
        return {partes({c("FONTERECURSO")}), QString()};
    case 20: {
        const QString cdcatec = c("CDCATEC");
        return {partes({Extrai_Numeros(c("FORN_IDENT")), c("TIPORECURSO"), c("CDFUNCAO"), c("CDSUBFUNCAO"),
                        Natureza(cdcatec), cdcatec.mid(10, 2), c("FONTERECURSO")}),
                QString()};
    }
    case 21:
        return {partes({Extrai_Numeros(c("FORN_IDENT")), c("FONTERECURSO")}), QString()};
    case 22:
        return {partes({c("ISF"), c("CONTA")}), QString()};
    case 24: {
        const auto [orgao, unidade] = Repasse(coluna, ctx.conta, FazPrefeitura);
        return {partes({orgao, unidade}), QString()};
    }
    case 27:
        return {partes({ctx.codigoSicom, Unidade(coluna), c("FONTERECURSO"), c("ISF")}), QString()};
    case 28:
        return {partes({c("CONTA"), c("FONTERECURSO")}), QString()};
    case 30: {
        const QString cdcatec = c("CDCATEC");
        const QString natureza = Natureza(cdcatec), subelemento = cdcatec.mid(10, 2);
        const bool rpps = tipoOrgao == QLatin1String("05") && kNaturezasRpps.contains(natureza + subelemento);
        return {partes({ctx.codigoSicom, Unidade(coluna), c("CDFUNCAO"), c("CDSUBFUNCAO"), c("CDPROGRAMA"),
                        c("CDPROJATIV"), branco, natureza, subelemento, c("FONTERECURSO"),
                        rpps ? c("TIPOEMP_RPPS") : QString()}),
                QString()};
    }
    case 31: {
        const QString d = Somente_Numeros(c("CODRE"));
        const QString natureza = d.startsWith(QLatin1Char('9')) ? d.mid(2, 8) : d.left(8);
        return {partes({natureza, c("FONTERECURSO"), c("EMENDA_PARLAMENTAR"), c("NROCONTRATOOP"),
                        Somente_Numeros(c("DATAASSINATURAOP"))}),
                QString()};
    }
    case 32:
        return {};
    default:
        return TModuloGerador::Chave_Conta_Corrente(perfil(), tipo, coluna, ctx);
    }
}

std::optional<TModuloBalancete::TConsultaContaCorrente> TdmGera2022::Consulta_Detalhe(int tipo, bool atual)
{
    // Type 22 reads the bank account as type 17 does.
    if (tipo == 22)
        return Consulta_Conta_Corrente(perfil(), 17, atual);
    if (tipo == 32)
        return std::nullopt;
    return Consulta_Conta_Corrente(perfil(), tipo, atual);
}

QString TdmGera2022::Campos_Conta_Corrente(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}

void TdmGera2022::Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha)
{
    // The parts this year's key puts elsewhere; the others as the years share them.
    static const std::vector<std::pair<QString, std::vector<std::pair<int, const char*>>>> proprios = {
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
    if (!ok || numero < 11 || numero > 31)
        return;
    for (const auto& [t, checks] : proprios) {
        if (t != tipo)
            continue;
        const QStringList partes = linha.split(QLatin1Char(';'));
        for (const auto& [n, titulo] : checks)
            if (partes.value(n).trimmed().isEmpty())
                Gravar_Log({QString::fromUtf8(titulo), QStringLiteral("NÃO INFORMADO."),
                            QStringLiteral("TIPO CONTA CORRENTE: ") + tipo + QStringLiteral(", CONTA CONTÁBIL: ")
                                + partes.value(0),
                            true});
        return;
    }
    TModuloGerador::Validar_Linha_Conta_Corrente(tipo, linha);
}

QString TdmGera2022::Consulta_Restos_A_Pagar() const
{
    return QStringLiteral("SELECT ID, TIPO_REGISTRO, ENTIDADE, NRO_EMP_TCE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, "
                          "UNIDADE_TCE, UNIDADE_ORIGEM_TCE, DOTACAO_ORIGEM, VALOR_ORIGEM_EMP, SALDO_ANT_PROC, "
                          "SALDO_ANT_NPROC, TIPODOC_CREDOR, NRODOC_CREDOR, DB FROM TCE_RESTOS");
}

bool TdmGera2022::Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto)
{
    const std::optional<qint64> exercicio = Regional::TryStrToInt64(ano.trimmed());
    if (!exercicio || !CdsAux2.Active())
        return false;
    // A commitment number that is no whole number has no row by the suite's number.
    const std::optional<qint64> numero = Regional::TryStrToInt64(ndoc.trimmed());
    const TField& tce = CdsAux2.FieldByName(QStringLiteral("NRO_EMP_TCE"));
    const TField& kwim = CdsAux2.FieldByName(QStringLiteral("NRO_EMP_KWIM"));
    const TField& ex = CdsAux2.FieldByName(QStringLiteral("EXERCICIO_EMP"));
    const auto achar = [&](const std::function<bool()>& igual) {
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next())
            if (!ex.IsNull() && ex.AsLargeInt() == *exercicio && igual()) {
                resto = {CdsAux2.FieldByName(QStringLiteral("UNIDADE_TCE")).AsString(),
                         CdsAux2.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE")).AsString(), tce.AsString()};
                return true;
            }
        return false;
    };
    return achar([&] { return !tce.IsNull() && tce.AsString() == ndoc; })
           || (numero && achar([&] { return !kwim.IsNull() && kwim.AsLargeInt() == *numero; }));
}
