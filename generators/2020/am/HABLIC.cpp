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
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"
#include "generators/common/arquivos/AM/Homologados.h"

#include "core/FuncoesTexto.h"

namespace HABLIC_2020_ {

using CamposCds::campo;
using CamposCds::data;

using namespace HabilitacaoAM;

std::vector<TTabelaRegistro> Tabelas()
{
    return HabilitacaoAM::Tabelas();
}

const char* const kTipoDocumento = "CASE DF.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END";
const char* const kDocumento =
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END";

// The bidders of the entity's processes of the month (not by their
// rectification) that won an item there at the first award, one row per
// process, bidder and registration of its partners.
QString Sql()
{
    const QString certidoes = Sql_Certidoes();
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

THabilitado Ler(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    THabilitado h = Habilitado(cds, Homologados::Ambos(dm, cds));
    TValores& v = h.v;
    if (h.empresa())
        Empresa(dm, h);
    Ler_Certidoes(cds, v);
    return h;
}

// Each certificate field left blank is warned of; a bidder with a code but
// no document type is an error.
void Verificar_Documento(TModuloGerador& dm, const THabilitado& h)
{
    Verificar_Certidoes(dm, h);
    if (!Texto_Em_Branco(h.codif) && Texto_Em_Branco(h.v.tipoDocumento))
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"), QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + h.codif,
                       QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES"),
                       false});
}

// A company's partners, each checked, told to the persons file and written.
void Registros11(TdmGera2020& dm, const THabilitado& h)
{
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Socios(kTipoDocumento, kDocumento), socio,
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
        Gravar_Socio(dm, h, socio);
    }
    socio.Close();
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
            Verificar_Documento(*this, h);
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
