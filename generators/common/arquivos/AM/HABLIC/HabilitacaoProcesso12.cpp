// HABLIC of the 12-character process years: a bidder qualifies by winning
// in the process itself; a document of another kind than CPF or CNPJ is of kind 3; no bidder nor partner told for a missing
// document kind; a single partner is incomplete whatever his participation
// but 3, told as the file's own; the CVM pair is checked of every bidder.
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoProcesso12.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"
#include "generators/common/arquivos/AM/Homologados.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloEdital.h"

#include "core/FuncoesTexto.h"

namespace HABLIC12_AM_ {

using CamposCds::campo;
using CamposCds::data;
using namespace HabilitacaoAM;

const char* const kTipoDocumento = "CASE DF.CODTIP WHEN '02' THEN '1' WHEN '01' THEN '2' ELSE '3' END";
const char* const kDocumento =
    "CASE WHEN DF.CODTIP IN ('02', '01') THEN DF.INSMF ELSE CAST(DF.CODIF AS VARCHAR(20)) END";

// The bidders of the entity's processes of the month that won in the
// process itself; one row per process and bidder, its
// partners' first registration beside it (the differing ones are told).
QString Sql(Escritores::TProcessosDoMes processosDoMes)
{
    const QString doMes = QStringLiteral(" CL.EMPRESA = :EMPRESA AND") + processosDoMes(QStringLiteral("CL"));
    const auto socio = [](const char* coluna) {
        return QStringLiteral("(SELECT FIRST 1 S.%1 FROM DESFOR_SOCIOS S WHERE S.FK_CODIF = DF.PK_DESFOR")
                   .arg(QLatin1String(coluna))
               + TModuloGerador::SQL_Da_Base({"S"})
               + QStringLiteral(" ORDER BY S.DT_JUNTACOMER, S.NUMREGISTRO, S.PK_DESFOR_SOCIOS)");
    };
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
           + QLatin1String(kTipoDocumento) + QStringLiteral(" AS TIPODOCUMENTO, ") + QLatin1String(kDocumento)
           + QStringLiteral(" AS NRODOCUMENTO, DF.CODIF, DF.PK_DESFOR, SUBSTRING(DF.OBSER FROM 1 FOR 2000) "
                            "AS OBSERVACOES, DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL, ")
           + socio("DT_JUNTACOMER") + QStringLiteral(" AS DATAREGISTRO, ") + socio("NUMREGISTRO")
           + QStringLiteral(" AS NROREGISTRO, ") + Sql_Certidoes()
           + QStringLiteral("CAST(CL.DTENV AS DATE) AS DTHABILITACAO, CL.ART109_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_HAB_GAVRO AS RENUNCIARECURSO "
                            "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC "
                            "JOIN PROLIC PR ON PR.FK_CADLIC = LIC.FK_CADLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = PR.FK_DESFOR WHERE")
           + doMes + QStringLiteral("AND") + TModuloEdital::SQL_Modalidades_Por_Texto()
           + TModuloGerador::SQL_Da_Base({"LIC", "CL", "PR", "DF"})
           // A winner of the row's own process: another process's win does
           // not qualify the bidder here.
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM CADPRO_FINAL F "
                            "JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                            "WHERE F.SUBEM = 1 AND P.NUMLIC = CL.NUMLIC AND P.DB = CL.DB AND P.CODIF = DF.CODIF")
           + TModuloGerador::SQL_Da_Base({"F"}) + QStringLiteral(") ORDER BY CL.PK_CADLIC, DF.CODIF");
}

THabilitado Ler(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    THabilitado h = Habilitado(cds, Homologados::Ambos_Qualquer_Ano(dm, cds));
    TValores& v = h.v;
    if (h.empresa())
        Empresa(dm, h);
    else
        Verificar_CVM(dm, h, data(cds, "DATAREGISTROCVM"), campo(cds, "NROREGISTROCVM"));
    Ler_Certidoes(cds, v);
    return h;
}

// A company's partners, each checked, told to the persons file and written.
void Registros11(TModuloGerador& dm, TListasRemessa& listas, const THabilitado& h)
{
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Socios(kTipoDocumento, kDocumento), socio,
                      {{QStringLiteral("PK_DESFOR"), dm.CdsAux.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    const int socios = socio.RecordCount();
    for (socio.First(); !socio.Eof(); socio.Next()) {
        const QString participacao = campo(socio, "TIPOPARTICIPACAO").trimmed();
        if (!participacao.isEmpty() && socios <= 1 && participacao != QLatin1String("3"))
            erro(dm, QStringLiteral("HABLIC"), QStringLiteral("Completar"),
                 QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + QStringLiteral(", CNPJ: ") + h.nroDocumento
                     + QStringLiteral(" É NECESSÁRIO INFORMAR TODOS OS TIPOS DE PARTICIPAÇÃO NO QUADRO SOCIETÁRIO "
                                      "PARA EMPRESA HABILITADA"));
        if (participacao.isEmpty())
            erro(dm, QStringLiteral("(11) TIPO DE PARTICIPAÇÃO NO QUADRO SOCIETÁRIO"),
                 QStringLiteral("NÃO INFORMADO. FORNECEDOR CÓDIGO: ") + h.codif + QStringLiteral(", DOCUMENTO: ")
                     + h.nroDocumento + QStringLiteral(" DOCUMENTO DO SÓCIO: ") + campo(socio, "NRODOCUMENTOSOCIO"),
                 QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES >> "
                                "SÓCIOS"));
        listas.Adicionar_Fornecedor_Remessa(campo(socio, "CODIF"));
        Gravar_Socio(dm, h, socio);
    }
    socio.Close();
}

} // namespace HABLIC12_AM_

void Escritores::GeraAM_HABLIC_Processo12(TModuloGerador& dm, TProcessosDoMes doMes, TRegistros20 registros20)
{
    using namespace HABLIC12_AM_;
    auto& listas = dynamic_cast<TListasRemessa&>(dm);
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(Sql(doMes), cds, dm.Valores_Licitacoes_Mes());
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (; !cds.Eof(); dm.Proximo_Registro()) {
        listas.Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
        const THabilitado h = Ler(dm);
        Verificar_Certidoes(dm, h);
        dm.Gravar_Linha(Formata_Registro(k10(), h.v), true);
        ++dm.Contador;
        if (h.empresa())
            Registros11(dm, listas, h);
    }
    if (registros20)
        registros20(dm);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

