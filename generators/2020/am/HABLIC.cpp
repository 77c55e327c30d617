// 4.14 HABLIC: the bidders of the month's processes that won there, with
// their registration and certificates (10), the members of a company's
// partnership (11) and the credentialing of suppliers (20).
// Unlike 2021: a bidder is among the process's winners by a final result of
// the first award, whatever its status or acceptance; every company's
// activities, registration and CVM pair are checked, winner or not; each
// certificate field left blank is warned of, and a bidder without document
// type told; the body and unit replaced together when either is missing;
// record 20 once per row of the placeholder selection (the suite holds no
// source for it), with the checks of its blank values.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/Homologados.h"

#include "core/FuncoesTexto.h"

namespace HABLIC_2020_ {

using CamposCds::campo;
using CamposCds::data;

struct TValores {
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{}, tipoDocumento{}, documento{};
    // Record 10: a company's object and registrations, then of any bidder
    // the state registration, certificates and the qualification.
    QString objetoSocial{}, orgaoRegistro{}, dataRegistro{}, nroRegistro{}, dataRegistroCVM{}, nroRegistroCVM{};
    QString inscricaoEstadual{}, uf{}, nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{},
        validadeFgts{}, nroCndt{}, emissaoCndt{}, validadeCndt{}, dataHabilitacao{}, presenca{}, renuncia{};
    // Record 11: a partner of the company.
    QString tipoDocumentoSocio{}, documentoSocio{}, participacao{};
    // Record 20: the credentialing.
    QString dataCredenciamento{}, lote{}, codItem{};
};
using TTabela = TTabelaCampos<TValores>;

// The certificates of records 10 and 20: INSS, FGTS and labour debts, each
// its number, issue and validity.
const TTabela& Certidoes()
{
    using V = TValores;
    static const TTabela t = {
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::nroInss>},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::emissaoInss>},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::validadeInss>},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::nroFgts>},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::emissaoFgts>},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::validadeFgts>},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::nroCndt>},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::emissaoCndt>},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::validadeCndt>},
    };
    return t;
}

// Fields 1 to 5 of every record, then `resto`, the certificates when asked,
// then `depois`.
TTabela Com_Inicio(const char16_t* orgao, std::initializer_list<TTabela::value_type> resto,
                   bool comCertidoes = false, std::initializer_list<TTabela::value_type> depois = {})
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = orgao, .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    t.insert(t.end(), resto);
    if (comCertidoes)
        t.insert(t.end(), Certidoes().begin(), Certidoes().end());
    t.insert(t.end(), depois);
    return t;
}

const TTabela& k10()
{
    using V = TValores;
    static const TTabela t = Com_Inicio(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documento>},
        {.nome = "objetoSocial", .tipo = u"ST", .tamanho = 2000, .valor = Membro<&V::objetoSocial>},
        {.nome = "orgaoRespRegistro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::orgaoRegistro>},
        {.nome = "dataRegistro", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataRegistro>},
        {.nome = "nroRegistro", .tipo = u"ST", .tamanho = 20, .valor = Membro<&V::nroRegistro>},
        {.nome = "dataRegistroCVM", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataRegistroCVM>},
        {.nome = "nroRegistroCVM", .tipo = u"ST", .tamanho = 20, .valor = Membro<&V::nroRegistroCVM>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::uf>},
    }, true, {
        {.nome = "dtHabilitacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataHabilitacao>},
        {.nome = "presencaLicitantes", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::renuncia>},
    });
    return t;
}

const TTabela& k11()
{
    using V = TValores;
    static const TTabela t = Com_Inicio(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documento>},
        {.nome = "tipoDocumentoSocio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDocumentoSocio>},
        {.nome = "nroDocumentoSocio", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documentoSocio>},
        {.nome = "tipoParticipacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::participacao>},
    });
    return t;
}

const TTabela& k20()
{
    using V = TValores;
    static const TTabela t = Com_Inicio(u"ST", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documento>},
        {.nome = "dataCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::uf>},
    }, true);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("HABLIC"), {{"10", &k10()}, {"11", &k11()}, {"20", &k20()}});
}

const char* const kTipoDocumento = "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END";
const char* const kDocumento =
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END";

// The first certificate of the supplier under `condicao`, by its number.
QString Certidao(const char* coluna, const QString& condicao, const char* nome)
{
    return QStringLiteral("(SELECT FIRST 1 CR.%1 FROM DESFORCRC CR WHERE CR.FK_DESFOR = DF.PK_DESFOR AND %2")
               .arg(QLatin1String(coluna), condicao)
           + TModuloGerador::SQL_Da_Base({"CR"}) + QStringLiteral(" ORDER BY CR.DOCNUMCRC) AS ") + QLatin1String(nome)
           + QStringLiteral(", ");
}

// The bidders of the entity's processes of the month (not by their
// rectification) that won an item there at the first award, one row per
// process, bidder and registration of its partners.
QString Sql()
{
    const QString cvm = QStringLiteral("CR.DESCCERTIDAO LIKE '%(CVM)%'");
    QString certidoes = Certidao("DATAEMICRC", cvm, "DATAREGISTROCVM") + Certidao("DOCNUMCRC", cvm, "NROREGISTROCVM");
    const char* const tipos[][4] = {
        {"'01'", "NROCERTIDAOREGULINSS", "DTEMISSAOCERTIDAOREGULINSS", "DTVALIDADECERTIDAOREGULINSS"},
        {"'02'", "NROCERTIDAOREGULFGTS", "DTEMISSAOCERTIDAOREGULFGTS", "DTVALIDADECERTIDAOREGULFGTS"},
        {"'03'", "NROCNDT", "DTEMISSAOCNDT", "DTVALIDADECNDT"}};
    for (const auto& t : tipos) {
        const QString condicao = QStringLiteral("CR.TIPOCERT_TCE = ") + QLatin1String(t[0]);
        certidoes += Certidao("DOCNUMCRC", condicao, t[1]) + Certidao("DATAEMICRC", condicao, t[2])
                     + Certidao("DATAFIM", condicao, t[3]);
    }
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
           + QLatin1String(kTipoDocumento) + QStringLiteral(" AS TIPODOCUMENTO, ") + QLatin1String(kDocumento)
           + QStringLiteral(" AS NRODOCUMENTO, DF.CODIF, DF.PK_DESFOR, SUBSTRING(DF.OBSER FROM 1 FOR 2000) "
                            "AS OBSERVACOES, DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL, "
                            "S.DT_JUNTACOMER AS DATAREGISTRO, S.NUMREGISTRO AS NROREGISTRO, ")
           + certidoes
           + QStringLiteral("CAST(CL.DTENV AS DATE) AS DTHABILITACAO, CL.ART109_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_HAB_GAVRO AS RENUNCIARECURSO "
                            "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC "
                            "JOIN PROLIC PR ON PR.FK_CADLIC = LIC.FK_CADLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = PR.FK_DESFOR "
                            "LEFT JOIN DESFOR_SOCIOS S ON S.FK_CODIF = DF.PK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"S"}) + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA AND")
           + TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas() + QStringLiteral("AND")
           + TModuloEdital::SQL_Modalidades_Por_Texto() + TModuloGerador::SQL_Da_Base({"LIC", "CL", "PR", "DF"})
           // A winner of the row's own process: another process's win does
           // not qualify the bidder here.
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM CADPRO_FINAL F "
                            "JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                            "WHERE P.NUMLIC = CL.NUMLIC AND P.DB = CL.DB AND P.CODIF = DF.CODIF AND F.SUBEM = 1")
           + TModuloGerador::SQL_Da_Base({"F"})
           + QStringLiteral(") ORDER BY CL.PK_CADLIC, DF.CODIF, DATAREGISTRO, NROREGISTRO");
}

// A company's partners (:PK_DESFOR), each with its own supplier row.
QString Sql_Socios()
{
    return QStringLiteral("SELECT DISTINCT DF.CODIF, ") + QLatin1String(kTipoDocumento)
           + QStringLiteral(" AS TIPODOCUMENTOSOCIO, ") + QLatin1String(kDocumento)
           + QStringLiteral(" AS NRODOCUMENTOSOCIO, S.CARGOSOCIO AS TIPOPARTICIPACAO "
                            "FROM DESFOR_SOCIOS S JOIN DESFOR DF ON DF.PK_DESFOR = S.FK_CODIF_SOCIO "
                            "WHERE S.FK_CODIF = :PK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"S", "DF"}) + QStringLiteral(" ORDER BY 1, 4");
}

// CdsAux's bidder: its code and document as stored, and its fields.
struct THabilitado {
    QString codif{}, nroDocumento{};
    TValores v{};
    bool empresa() const { return v.tipoDocumento == QLatin1String("2"); }
};

void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver,
          bool aviso = false)
{
    dm.Gravar_Log({campo, descricao, resolver, aviso});
}

// A company's activities as its object (else its observations), its
// partners' registrations compared, and the checks of its object,
// registration and CVM pair.
void Empresa(TModuloGerador& dm, THabilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    const TModuloGerador::TValores fornecedor{
        {QStringLiteral("PK_DESFOR"), cds.FieldByName(QStringLiteral("PK_DESFOR")).Value()}};
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT C.DESCRICAO FROM DESFOR_ATIVIDADES A "
                                     "JOIN DESFOR_ATIV C ON C.PK_DESFOR_ATIV = A.FK_DESFOR_ATIV "
                                     "WHERE A.FK_DESFOR = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"A", "C"}) + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux2, fornecedor);
    QStringList atividades;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
        atividades << campo(dm.CdsAux2, "DESCRICAO");
    dm.CdsAux2.Close();
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT S.CODIF, S.DT_JUNTACOMER, S.NUMREGISTRO FROM DESFOR_SOCIOS S "
                                     "WHERE S.FK_CODIF = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"S"}),
                      dm.CdsAux8, fornecedor);
    const int registros = dm.CdsAux8.RecordCount();
    dm.CdsAux8.Close();
    TValores& v = h.v;
    v.orgaoRegistro = QStringLiteral("1");
    v.objetoSocial = atividades.join(QStringLiteral(". "));
    v.dataRegistro = data(cds, "DATAREGISTRO");
    v.nroRegistro = campo(cds, "NROREGISTRO");
    v.dataRegistroCVM = data(cds, "DATAREGISTROCVM");
    v.nroRegistroCVM = campo(cds, "NROREGISTROCVM");
    if (registros > 1)
        erro(dm, QStringLiteral("SÓCIOS DO FORNECEDOR CÓDIGO ") + h.codif,
             QStringLiteral("ESTÃO COM DATA DE REGISTRO E/OU NÚMERO DE REGISTRO DIFERENTES"),
             QStringLiteral("VERIFICAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES >> SÓCIOS"));
    const QString cnpj = QStringLiteral(", CNPJ: ") + h.nroDocumento;
    if (Texto_Em_Branco(v.objetoSocial)) {
        erro(dm, QStringLiteral("Atividades do fornecedor CÓDIGO: ") + h.codif + cnpj, QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("COMPRAS > CADASTROS > FORNECEDORES > CADASTROS DE FORNECEDORES"));
        v.objetoSocial = campo(cds, "OBSERVACOES");
    }
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Código do Fornecedor: ") + h.codif
                                 + QStringLiteral(", Documento do Fornecedor: ") + h.nroDocumento;
    const QString informar = QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE "
                                            "FORNECEDORES >> SÓCIOS(PREENCHER O MESMO PARA TODOS)");
    if (Texto_Em_Branco(v.dataRegistro))
        erro(dm, QStringLiteral("(10) DATA DO REGISTRO NO ÓRGÃO"), naoInformado, informar);
    if (Texto_Em_Branco(v.nroRegistro))
        erro(dm, QStringLiteral("(10) NÚMERO DO REGISTRO"), naoInformado, informar);
    if (v.dataRegistroCVM.isEmpty() && !v.nroRegistroCVM.isEmpty())
        erro(dm, QStringLiteral("HABLIC"), QStringLiteral("Completar Data Registro CVM"),
             QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + cnpj
                 + QStringLiteral(" O campo 'Data de Registro CVM' deve ser informado"));
    if (!v.dataRegistroCVM.isEmpty() && v.nroRegistroCVM.isEmpty())
        erro(dm, QStringLiteral("HABLIC"), QStringLiteral("Completar Nro Registro CVM"),
             QStringLiteral("Fornecedor CÓDIGO:") + h.codif + cnpj
                 + QStringLiteral(" O campo 'Nro de Registro CVM' deve ser informado"));
}

THabilitado Ler(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    THabilitado h;
    h.codif = campo(cds, "CODIF");
    h.nroDocumento = campo(cds, "NRODOCUMENTO");
    TValores& v = h.v;
    const TModuloGerador::TResponsavelEdital r = Homologados::Ambos(dm, cds);
    v.registro = QStringLiteral("10");
    v.orgao = r.orgao;
    v.unidade = r.unidade;
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed();
    v.documento = Somente_Numeros(h.nroDocumento);
    if (h.empresa())
        Empresa(dm, h);
    v.inscricaoEstadual = campo(cds, "NROINSCRICAOESTADUAL");
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.nroInss = campo(cds, "NROCERTIDAOREGULINSS");
    v.emissaoInss = data(cds, "DTEMISSAOCERTIDAOREGULINSS");
    v.validadeInss = data(cds, "DTVALIDADECERTIDAOREGULINSS");
    v.nroFgts = campo(cds, "NROCERTIDAOREGULFGTS");
    v.emissaoFgts = data(cds, "DTEMISSAOCERTIDAOREGULFGTS");
    v.validadeFgts = data(cds, "DTVALIDADECERTIDAOREGULFGTS");
    v.nroCndt = campo(cds, "NROCNDT");
    v.emissaoCndt = data(cds, "DTEMISSAOCNDT");
    v.validadeCndt = data(cds, "DTVALIDADECNDT");
    v.dataHabilitacao = data(cds, "DTHABILITACAO");
    v.presenca = campo(cds, "PRESENCALICITANTES");
    v.renuncia = campo(cds, "RENUNCIARECURSO");
    return h;
}

// Each certificate field left blank is warned of; a bidder with a code but
// no document type is an error.
void Verificar_Certidoes(TModuloGerador& dm, const THabilitado& h)
{
    const TValores& v = h.v;
    const QString inss = QStringLiteral("CERTIDÃO DE REGULARIDADE DO INSS");
    const QString fgts = QStringLiteral("CERTIDÃO DE REGULARIDADE DO FGTS");
    const QString cndt = QStringLiteral("CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS");
    const std::pair<const QString*, QString> campos[] = {
        {&v.nroInss, QStringLiteral("NÚMERO DA ") + inss},   {&v.emissaoInss, QStringLiteral("DATA DE EMISSÃO DA ") + inss},
        {&v.validadeInss, QStringLiteral("DATA DE VALIDADE DA ") + inss},
        {&v.nroFgts, QStringLiteral("NÚMERO DA ") + fgts},   {&v.emissaoFgts, QStringLiteral("DATA DE EMISSÃO DA ") + fgts},
        {&v.validadeFgts, QStringLiteral("DATA DE VALIDADE DA ") + fgts},
        {&v.nroCndt, QStringLiteral("NÚMERO DA ") + cndt},   {&v.emissaoCndt, QStringLiteral("DATA DE EMISSÃO DA ") + cndt},
        {&v.validadeCndt, QStringLiteral("DATA DE VALIDADE DA ") + cndt},
    };
    for (const auto& [valor, legenda] : campos)
        if (Texto_Em_Branco(*valor))
            erro(dm, legenda,
                 QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + h.codif + QStringLiteral(", CNPJ: ")
                     + h.nroDocumento,
                 QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CERTIDÃO DE REGISTRO CADASTRAL "
                                "DO FORNECEDOR"),
                 true);
    if (!Texto_Em_Branco(h.codif) && Texto_Em_Branco(v.tipoDocumento))
        erro(dm, QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + h.codif,
             QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"));
}

// A company's partners, each checked, told to the persons file and written.
void Registros11(TdmGera2020& dm, const THabilitado& h)
{
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Socios(), socio,
                      {{QStringLiteral("PK_DESFOR"), dm.CdsAux.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    const int socios = socio.RecordCount();
    for (socio.First(); !socio.Eof(); socio.Next()) {
        const QString participacao = campo(socio, "TIPOPARTICIPACAO").trimmed();
        const QString codSocio = campo(socio, "CODIF");
        if (participacao.isEmpty())
            erro(dm, QStringLiteral("(11) TIPO DE PARTICIPAÇÃO NO QUADRO SOCIETÁRIO"),
                 QStringLiteral("NÃO INFORMADO. FORNECEDOR CÓDIGO: ") + h.codif + QStringLiteral(", DOCUMENTO: ")
                     + h.nroDocumento + QStringLiteral(" DOCUMENTO DO SÓCIO: ") + campo(socio, "NRODOCUMENTOSOCIO"),
                 QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES >> "
                                "SÓCIOS"));
        else if (socios == 1 && (participacao == QLatin1String("1") || participacao == QLatin1String("2")))
            erro(dm, QStringLiteral("(11) HABLIC"), QStringLiteral("Completar"),
                 QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + QStringLiteral(", CNPJ: ") + h.nroDocumento
                     + QStringLiteral(" É NECESSÁRIO INFORMAR TODOS OS TIPOS DE PARTICIPAÇÃO (\"1-Representante "
                                      "Legal\" e \"2-Demais membros do quadro societário\") NO QUADRO SOCIETÁRIO "
                                      "PARA EMPRESA HABILITADA"));
        if (!Texto_Em_Branco(codSocio) && Texto_Em_Branco(campo(socio, "TIPODOCUMENTOSOCIO")))
            erro(dm, QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + codSocio,
                 QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"));
        dm.Adicionar_Fornecedor_Remessa(codSocio);
        TValores v = h.v;
        v.registro = QStringLiteral("11");
        v.tipoDocumentoSocio = campo(socio, "TIPODOCUMENTOSOCIO");
        v.documentoSocio = Somente_Numeros(campo(socio, "NRODOCUMENTOSOCIO"));
        v.participacao = campo(socio, "TIPOPARTICIPACAO");
        dm.Gravar_Linha(Formata_Registro(k11(), v), true);
        ++dm.Contador;
    }
    socio.Close();
}

// The credentialing, every value empty: each one the court needs logged.
void Registro20(TModuloGerador& dm)
{
    for (const char* legenda :
         {"(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO", "(20) NÚMERO DO PROCESSO LICITATÓRIO",
          "(20) TIPO DO DOCUMENTO", "(20) NÚMERO DO DOCUMENTO", "(20) DATA DO CREDENCIAMENTO", "(20) CÓDIGO DO ITEM"})
        erro(dm, QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString());
    dm.Gravar_Linha(Formata_Registro(k20(), {.registro = QStringLiteral("20")}), true);
    ++dm.Contador;
}

} // namespace HABLIC_2020_

void TdmGera2020::GeraAM_HABLIC()
{
    using namespace HABLIC_2020_;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        Abrir_Consulta(Sql(), CdsAux, Valores_Licitacoes_Mes());
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
            const THabilitado h = Ler(*this);
            Verificar_Certidoes(*this, h);
            Gravar_Linha(Formata_Registro(k10(), h.v), true);
            ++Contador;
            if (h.empresa())
                Registros11(*this, h);
            Proximo_Registro();
        }
        Para_Cada_Sem_Origem([this] { Registro20(*this); });
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
