// 5.03 REDISPI: the waivers and unenforceabilities whose notice was published
// in the month (10), the works of a works waiver (11), each followed by its
// addresses (12), and their documents beside the package. The rows of
// GAVRO_CONTROLE_EDITAL under 'REDISPI' decide which submission of the month
// carries a publication.
// Unlike 2023: the registration type 3 for an annulled or revoked process and
// 2 for a rectification up to the publication; the annulment's reason written
// for every type; record 10 checks the documents' link only; no checks of
// the modalities', processes' and contracts' codes before it.
#include "generators/2022/TdmGera2022.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/DocumentosEdital.h"
#include "generators/common/modulo/ObrasDispensa.h"

#include <QDate>
#include <algorithm>
#include <memory>

namespace REDISPI_2022_ {

using CamposCds::campo;

QString F(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

const char* const kArquivo = "REDISPI";

// One process sent, as record 10 left it for its documents and works.
struct Processo {
    QString numlic, processoKwim, exercicio, nroProcesso, tipoProcesso, naturezaObjeto, tipoCadastro;
    TModuloGerador::TResponsavelEdital r;
};

struct Escritor {
    TdmGera2022& dm;
    // The works records of the file.
    ObrasDispensa::TEscritorObras obras;

    Processo registro10(TClientDataSet& cds);
};

Processo Escritor::registro10(TClientDataSet& cds)
{
    Processo p;
    p.numlic = campo(cds, "NUMLIC").trimmed();
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "EXERCICIOLICITACAO");
    p.nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    p.tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    p.naturezaObjeto = campo(cds, "NATUREZAOBJETO").trimmed();
    p.tipoCadastro = campo(cds, "TIPOCADASTRO").trimmed();
    p.r = dm.GeraEDITAL_Responsavel(cds);
    const QString motivo = campo(cds, "MOTIVOANULA");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    const QString razao = campo(cds, "RAZAO");
    if (dm.linkEdital.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA DISPENSA/INEXIGIBILIDADE"),
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS"), false});

    dm.Gravar_Linha(F("IN", 2, QStringLiteral("10")) + F("TF", 3, p.r.orgao) + F("ST", 8, p.r.unidade)
                        + F("ST", 4, QString()) + F("ST", 4, p.exercicio) + F("ST", 16, p.nroProcesso)
                        + F("ST", 1, p.tipoProcesso) + F("ST", 1, p.tipoCadastro) + F("ST", 150, motivo)
                        + F("ST", 1, campo(cds, "LEI_LICITACAO"))
                        + F("ST", 8, CamposCds::digitosData(cds, "DTABERTURA")) + F("ST", 1, p.naturezaObjeto)
                        + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, campo(cds, "REGIMEEXECUCAOOBRAS"))
                        + F("ST", 250, justificativa) + F("ST", 250, razao)
                        + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, CamposCds::valor(cds, "BDI"))
                        + F("ST", 200, dm.linkEdital),
                    true);
    return p;
}

TModuloGerador::TValores Valores(const TdmGera2022& dm)
{
    TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& par) { return par.first == QLatin1String("MES"); }),
            v.end());
    return v;
}

} // namespace REDISPI_2022_

QString TdmGera2022::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    // The process's first notice of the month, and the law it follows.
    const QString primeira = QStringLiteral("AND PUB.CODPUBL = (SELECT MIN(P2.CODPUBL) FROM PUBLICLIC P2 "
                                            "WHERE P2.NUMLIC = CL.NUMLIC AND P2.EDITAL = 'S' "
                                            "AND P2.DTPUB BETWEEN :INICIO AND :FIM ")
                             + SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ");
    return ObrasDispensa::Dispensas_Publicadas(
        primeira + extra,
        {{"LEI_LICITACAO", "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' "
                           "ELSE '2' END"}},
        {"NUMLIC"});
}

void TdmGera2022::GeraEDITAL_REDISPI()
{
    using REDISPI_2022_::campo;
    if (!Abrir_Arquivo())
        return;
    {
        const TBasesAnteriores bases(*this);
        Contador = 0;
        DocumentosEdital::TExportados documentos;
        const QString extra =
            ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
        const QString sql = GeraEDITAL_REDISPI_Sql(extra);
        GeraEDITAL_ControleEdital(QString::fromLatin1(REDISPI_2022_::kArquivo), sql, REDISPI_2022_::Valores(*this));
        TClientDataSet& cds = CdsAux;
        Abrir_Consulta(sql, cds, REDISPI_2022_::Valores(*this));
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        const bool cliente = DM && DM->CadCli;
        REDISPI_2022_::Escritor e{*this,
                                {*this, extra, 0, cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                                 cliente ? DM->CadCli->CIDADE() : QString(), {}}};
        while (!cds.Eof()) {
            if (GeraEDITAL_Na_Remessa()) {
                const REDISPI_2022_::Processo p = e.registro10(cds);
                DocumentosEdital::Dispensa(*this,
                                           {p.numlic, p.naturezaObjeto, p.r.orgao, p.r.unidade, p.exercicio,
                                            p.nroProcesso, p.tipoProcesso, p.processoKwim, p.tipoCadastro},
                                           documentos);
                if (p.naturezaObjeto == QLatin1String("1"))
                    e.obras.Registros11e12(p.numlic, p.r);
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
