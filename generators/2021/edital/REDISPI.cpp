// 4.03 REDISPI: the waivers and unenforceabilities whose notice was
// published in the month and belongs to the month's submission (10), the
// works of a works waiver (11), each followed by its addresses (12), and
// their documents beside the package.
// Unlike 2022: a record 10 for every notice of the month, not the first
// alone; the process number of twelve characters; record 10 without the law
// and the execution regime; a process without its body or its unit takes
// both from the entity; the link's advice names this module as VELDRA.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/DocumentosEdital.h"
#include "generators/common/modulo/ObrasDispensa.h"

#include "core/Funcoes.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

namespace REDISPI_2021_ {

using CamposCds::campo;

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

const int kLarguraProcesso = 12;

// The body and unit go together: a process without either takes the pair
// the entity had in the exercise of its ratification, else this year's.
TModuloGerador::TResponsavelEdital Responsavel(const TdmGera2021& dm, TClientDataSet& cds)
{
    TModuloGerador::TResponsavelEdital r{campo(cds, "ORGAORESP").trimmed(), campo(cds, "UNIDRESP").trimmed(), {}};
    if (!r.orgao.isEmpty() && !r.unidade.isEmpty())
        return r;
    const QString homologacao = campo(cds, "EXERCICIOHOMOLOGACAO").trimmed();
    if (!homologacao.isEmpty() && homologacao < dm.AnoAtu) {
        const int k = dm.AnoAtu.toInt() - homologacao.toInt();
        return {dm.Valor_Base_Anterior(QStringLiteral("ORGAO_RESPLIC"), k),
                dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), k), {}};
    }
    return {dm.CodOrgao_Resplic, dm.CodUnid_Resplic, {}};
}

} // namespace REDISPI_2021_

QString TdmGera2021::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    return ObrasDispensa::Dispensas_Publicadas(extra, {}, {"NUMLIC", "CODPUBL"});
}

void TdmGera2021::GeraEDITAL_REDISPI()
{
    using namespace REDISPI_2021_;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        DocumentosEdital::TExportados documentos;
        const QString extra =
            ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
        const QString sql = GeraEDITAL_REDISPI_Sql(extra);
        GeraEDITAL_ControleEdital(QStringLiteral("REDISPI"), sql, GeraEDITAL_Valores());
        TClientDataSet& cds = CdsAux;
        Abrir_Consulta(sql, cds, GeraEDITAL_Valores());
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        const bool cliente = DM && DM->CadCli;
        ObrasDispensa::TEscritorObras obras{*this, extra, 0, cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                                            cliente ? DM->CadCli->CIDADE() : QString(), {}, kLarguraProcesso};
        while (!cds.Eof()) {
            if (GeraEDITAL_Na_Remessa()) {
                const TResponsavelEdital r = Responsavel(*this, cds);
                const QString numlic = campo(cds, "NUMLIC").trimmed();
                const QString exercicio = campo(cds, "EXERCICIOLICITACAO");
                const QString numero = campo(cds, "NROPROCESSOLICITATORIO");
                const QString tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
                const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
                const QString tipoCadastro = campo(cds, "TIPOCADASTRO").trimmed();
                if (linkEdital.trimmed().isEmpty())
                    Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA DISPENSA/INEXIGIBILIDADE"),
                                QStringLiteral("NÃO INFORMADO."),
                                QStringLiteral("INFORMAR EM MÓDULO VELDRA >> GERADOR CSV >> ABA PARÂMETROS"), false});
                Gravar_Linha(F("IN", 2, QStringLiteral("10")) + F("TF", 3, r.orgao) + F("ST", 8, r.unidade)
                                 + F("ST", 4, QString()) + F("ST", 4, exercicio) + F("ST", kLarguraProcesso, numero)
                                 + F("ST", 1, tipoProcesso) + F("ST", 1, tipoCadastro)
                                 + F("ST", 150, campo(cds, "MOTIVOANULA"))
                                 + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA")) + F("ST", 1, natureza)
                                 + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 250, campo(cds, "JUSTIFICATIVA"))
                                 + F("ST", 250, campo(cds, "RAZAO")) + F("VL", 14, CamposCds::valor(cds, "VALOR"))
                                 + F("VL", 5, CamposCds::valor(cds, "BDI")) + F("ST", 200, linkEdital),
                             true);
                DocumentosEdital::Dispensa(*this,
                                           {numlic, natureza, r.orgao, r.unidade, exercicio, numero, tipoProcesso,
                                            campo(cds, "NROPROCESSO_KWIM"), tipoCadastro},
                                           documentos);
                if (natureza == QLatin1String("1"))
                    obras.Registros11e12(numlic, r);
                // Only the lines written count: a month whose waivers all
                // travel in another submission still sends the empty record.
                ++Contador;
            }
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}
