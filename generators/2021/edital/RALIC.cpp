// 4.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2022: a record 10 for every notice of the month, not the first
// alone; the process number of twelve characters; record 10 without the law
// and the blank after the kind of bidding, the modality of one character;
// the link's advice names this module as VELDRA.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"


namespace RALIC_2021_ {

using CamposCds::campo;
using ObrasLicitacao::F;

// Record 10 after its first six fields.
QString Registro10(const ObrasLicitacao::TRegistro10& r, const QString& link)
{
    TClientDataSet& cds = r.cds;
    return F("ST", 1, r.tipo) + F("ST", 150, campo(cds, "MOTIVOANULA"))
           + F("ST", 1, campo(cds, "CODMODALIDADELICITACAO")) + F("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO"))
           + F("ST", 10, campo(cds, "NROEDITAL")) + F("ST", 4, campo(cds, "EXERCICIOEDITAL"))
           + F("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO")) + F("ST", 200, link)
           + F("ST", 1, campo(cds, "TIPOLICITACAO")) + F("ST", 1, r.natureza) + F("ST", 500, campo(cds, "OBJETO"))
           + F("ST", 1, r.regime) + F("VL", 14, CamposCds::valor(cds, "VALOR"))
           + F("VL", 5, CamposCds::valor(cds, "BDI")) + F("ST", 6, campo(cds, "MESEXERREFERENCIA"))
           + F("ST", 1, r.origem) + F("ST", 150, r.descricaoOrigem) + F("ST", 3, r.p.qtdLotes);
}

const ObrasLicitacao::TAnoLicitacoes kAno{
    .larguraNumero = 12,
    .ondeLink = "INFORMAR EM MÓDULO VELDRA >> GERADOR CSV >> ABA PARÂMETROS",
    .registro10 = &Registro10,
};

} // namespace RALIC_2021_

QString TdmGera2021::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    // Every notice of the month.
    const QString doMes = QStringLiteral("JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' ")
                          + SQL_Da_Base(QStringLiteral("PUB"));
    return ObrasLicitacao::Processos_Publicados(apenasObras, doMes, {"NUMLIC", "CODPUBL"});
}

void TdmGera2021::GeraEDITAL_RALIC()
{
    if (!Abrir_Arquivo())
        return;
    ObrasLicitacao::Escrever_Licitacoes(*this, GeraEDITAL_RALIC_Sql(ApenasObras), Valores_Edital(),
                                        RALIC_2021_::kAno);
    Fechar_Arquivo();
}
