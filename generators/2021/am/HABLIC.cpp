// 4.14 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10) and the
// members of a company's partnership (11).
// Unlike 2022: the process number in 12 characters; a reverse auction's
// process is brought by any final result, not only by one of the first
// award; the partners of every company are checked, winner or not. Here a
// supplier is sent for the process in which its result was accepted (in
// 2022 for every process of the month it took part in).
// Records: registro10 (the qualified supplier), registro11 (the partners).
#include "generators/2021/TdmGera2021.h"

#include "core/FuncoesTexto.h"
#include "generators/2021/Registros2021.h"
#include "generators/common/arquivos/EDITAL/HABLIC/HabilitacaoLicitacao.h"
#include "generators/common/modulo/CamposCds.h"

namespace HABLIC_2021_ {

using CamposCds::campo;
using CamposCds::data;

const char* const kTipoDocumento = "CASE %1.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END";
const char* const kDocumento =
    "CASE WHEN %1.CODTIP IN ('02', '01') THEN %1.INSMF ELSE CAST(%1.CODIF AS VARCHAR(20)) END";

QString De(const char* expressao, const char* alias)
{
    return QString::fromLatin1(expressao).arg(QLatin1String(alias));
}

// Final results of the entity's processes of the month over CADLIC `alias`
// (`juncoes` after its own).
QString Vencedoras(const char* alias, const char* juncoes = "")
{
    const QString a = QLatin1String(alias);
    return QStringLiteral("FROM CADPRO_FINAL F JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "JOIN CADLIC %1 ON %1.NUMLIC = P.NUMLIC AND %1.DB = P.DB "
                          "JOIN CADLICITACAO L%1 ON L%1.FK_CADLIC = %1.PK_CADLIC %2"
                          "WHERE F.STATUS = 'C' AND %1.EMPRESA = :EMPRESA AND")
               .arg(a, QLatin1String(juncoes))
           + TModuloEdital::SQL_Licitacoes_Homologadas_Ou_Enviadas(a) + TModuloGerador::SQL_Da_Base({"F", "P"});
}

// The first certificate of a kind of the supplier, by its number.
QString Certidao(const char* coluna, const QString& condicao, const char* nome)
{
    return QStringLiteral("(SELECT FIRST 1 CR.%1 FROM DESFORCRC CR WHERE CR.FK_DESFOR = DF.PK_DESFOR AND %2")
               .arg(QLatin1String(coluna), condicao)
           + TModuloGerador::SQL_Da_Base({"CR"}) + QStringLiteral(" ORDER BY CR.DOCNUMCRC) AS ")
           + QLatin1String(nome) + QStringLiteral(", ");
}

// The suppliers of the processes of the month with a final result that have
// an accepted result in that process, one row per process, supplier and
// registration of its partners, by process and supplier.
QString Sql()
{
    QString certidoes = Certidao("DATAEMICRC", QStringLiteral("CR.DESCCERTIDAO LIKE '%(CVM)%'"), "DATAREGISTROCVM")
                        + Certidao("DOCNUMCRC", QStringLiteral("CR.DESCCERTIDAO LIKE '%(CVM)%'"), "NROREGISTROCVM");
    const char* const tipos[][4] = {
        {"'01'", "NROCERTIDAOREGULINSS", "DTEMISSAOCERTIDAOREGULINSS", "DTVALIDADECERTIDAOREGULINSS"},
        {"'02'", "NROCERTIDAOREGULFGTS", "DTEMISSAOCERTIDAOREGULFGTS", "DTVALIDADECERTIDAOREGULFGTS"},
        {"'03'", "NROCNDT", "DTEMISSAOCNDT", "DTVALIDADECNDT"}};
    for (const auto& t : tipos) {
        const QString condicao = QStringLiteral("CR.TIPOCERT_TCE = ") + QLatin1String(t[0]);
        certidoes += Certidao("DOCNUMCRC", condicao, t[1]) + Certidao("DATAEMICRC", condicao, t[2])
                     + Certidao("DATAFIM", condicao, t[3]);
    }
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
           + De(kTipoDocumento, "DF") + QStringLiteral(" AS TIPODOCUMENTO, ") + De(kDocumento, "DF")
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
           + TModuloGerador::SQL_Da_Base({"S"})
           + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA AND EXISTS (SELECT 1 FROM CADLIC_SESSAO CS "
                            "WHERE CS.FK_CADLIC = CL.PK_CADLIC")
           + TModuloGerador::SQL_Da_Base({"CS"}) + QStringLiteral(")")
           + TModuloGerador::SQL_Da_Base({"LIC", "CL", "PR", "DF"})
           + QStringLiteral(" AND CL.PK_CADLIC IN (SELECT V.PK_CADLIC ") + Vencedoras("V")
           + QStringLiteral(") AND PR.FK_DESFOR IN (SELECT PS.FK_DESFOR ")
           + Vencedoras("W", "JOIN PROLICS PS ON PS.PK_PROLICS = P.FK_PROLICS "
                             "JOIN CADPRO_STATUS STAT ON STAT.FK_CADLIC_SESSAO = PS.FK_CADLIC_SESSAO ")
           + QStringLiteral("AND COALESCE(NULLIF(STAT.ACEITO, ''), 'X') <> 'F' AND W.PK_CADLIC = CL.PK_CADLIC) AND") + TModuloEdital::SQL_Modalidades_Por_Texto()
           + QStringLiteral(" ORDER BY CL.PK_CADLIC, DF.CODIF, DATAREGISTRO, NROREGISTRO");
}

// A company's partners (:PK_DESFOR), each with its own supplier row.
QString Sql_Socios()
{
    return QStringLiteral("SELECT DISTINCT DF.CODIF, ") + De(kTipoDocumento, "DF")
           + QStringLiteral(" AS TIPODOCUMENTOSOCIO, ") + De(kDocumento, "DF")
           + QStringLiteral(" AS NRODOCUMENTOSOCIO, S.CARGOSOCIO AS TIPOPARTICIPACAO "
                            "FROM DESFOR_SOCIOS S JOIN DESFOR DF ON DF.PK_DESFOR = S.FK_CODIF_SOCIO "
                            "WHERE S.FK_CODIF = :PK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"S", "DF"}) + QStringLiteral(" ORDER BY 1, 4");
}

namespace H = HabilitacaoLicitacao;
using TValores = H::TValores;
using TTabela = H::TTabela;

const TTabela& k10()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "objetoSocial", .tipo = u"ST", .tamanho = 2000, .valor = Membro<&TValores::objetoSocial>},
        {.nome = "orgaoRespRegistro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::orgaoRegistro>},
        {.nome = "dataRegistro", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRegistro>},
        {.nome = "nroRegistro", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::nroRegistro>},
        {.nome = "dataRegistroCVM", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRegistroCVM>},
        {.nome = "nroRegistroCVM", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::nroRegistroCVM>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
        {.nome = "dtHabilitacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataHabilitacao>},
        {.nome = "presencaLicitantes", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::renuncia>},
    };
    return t;
}

const TTabela& k11()
{
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "tipoDocumentoSocio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumentoSocio>},
        {.nome = "nroDocumentoSocio", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documentoSocio>},
        {.nome = "tipoParticipacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::participacao>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<TValores>(QStringLiteral("HABLIC"), {{"10", &k10()}, {"11", &k11()}});
}

// The working values of CdsAux's current supplier: its fields of the
// records as worked out.
struct Habilitado : H::TEmpresa {
    TValores v;
    bool juridica() const { return v.tipoDocumento == QLatin1String("2"); }
};

// A company's registry, registration and social object.
void Empresa(TdmGera2021& dm, Habilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    h.dataRegistro = data(cds, "DATAREGISTRO");
    h.nroRegistro = campo(cds, "NROREGISTRO");
    h.dataRegistroCVM = data(cds, "DATAREGISTROCVM");
    h.nroRegistroCVM = campo(cds, "NROREGISTROCVM");
    H::Ler_Empresa(dm, h);
    h.v.orgaoRegistro = QStringLiteral("1");
    h.v.objetoSocial = h.objetoSocial;
    h.v.dataRegistro = h.dataRegistro;
    h.v.nroRegistro = h.nroRegistro;
    h.v.dataRegistroCVM = h.dataRegistroCVM;
    h.v.nroRegistroCVM = h.nroRegistroCVM;
}

Habilitado Ler(TdmGera2021& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    Habilitado h;
    h.codif = campo(cds, "CODIF");
    h.nroDocumento = campo(cds, "NRODOCUMENTO");
    h.vencedor = HabilitacaoLicitacao::Vencedor(dm);
    const TModuloGerador::TResponsavelEdital r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    h.v.orgao = r.orgao;
    h.v.unidade = r.unidade;
    h.v.tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed();
    h.v.documento = Somente_Numeros(h.nroDocumento);
    if (h.juridica())
        Empresa(dm, h);
    h.v.presenca = campo(cds, "PRESENCALICITANTES");
    h.v.renuncia = campo(cds, "RENUNCIARECURSO");
    return h;
}

void registro10(TdmGera2021& dm, const Habilitado& h)
{
    dm.Gravar_Linha(Formata_Registro(k10(), H::Valores10(dm.CdsAux, h.v)), true);
    ++dm.Contador;
}

void registro11(TdmGera2021& dm, const Habilitado& h)
{
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Socios(), socio,
                      {{QStringLiteral("PK_DESFOR"), dm.CdsAux.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    const int socios = socio.RecordCount();
    for (socio.First(); !socio.Eof(); socio.Next()) {
        H::Verificar_Socio(dm, h, socio, socios);
        const QString codSocio = campo(socio, "CODIF");
        dm.Adicionar_Fornecedor_Remessa(codSocio);
        dm.Gravar_Linha(Formata_Registro(k11(), H::Valores11(dm.CdsAux, socio, h.v)), true);
        ++dm.Contador;
    }
    socio.Close();
}

} // namespace HABLIC_2021_

void TdmGera2021::GeraAM_HABLIC()
{
    using HABLIC_2021_::campo;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        Abrir_Consulta(HABLIC_2021_::Sql(), CdsAux, Valores_Licitacoes_Mes());
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
            const HABLIC_2021_::Habilitado h = HABLIC_2021_::Ler(*this);
            HABLIC_2021_::registro10(*this, h);
            if (h.juridica())
                HABLIC_2021_::registro11(*this, h);
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
