// 5.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2023: record 10 with the law as the constant "2", without the send
// date and the confidential budget, the notice's date only for an official
// gazette, the registration type 3 for an annulled or revoked process and 2
// for a rectification up to the notice, the annulment's reason written for
// every type; records 11 and 12 with the batch of the process's items,
// priced globally or not; record 12 with the coordinates as stored, of nine
// characters;
// no checks of the modalities', processes' and contracts' codes before it.
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

#include "core/Funcoes.h"

namespace RALIC_2022_ {

using CamposCds::campo;
using ObrasLicitacao::F;

// Record 10 after its first six fields: the law as the constant "2", the
// modality of two characters, a blank after the kind of bidding.
QString Registro10(const ObrasLicitacao::TRegistro10& r, const QString& link)
{
    TClientDataSet& cds = r.cds;
    return F("ST", 1, r.tipo) + F("ST", 150, campo(cds, "MOTIVOANULA")) + F("ST", 1, QStringLiteral("2"))
           + F("TF", 2, campo(cds, "CODMODALIDADELICITACAO")) + F("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO"))
           + F("ST", 10, campo(cds, "NROEDITAL")) + F("ST", 4, campo(cds, "EXERCICIOEDITAL"))
           + F("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO")) + F("ST", 200, link)
           + F("ST", 1, campo(cds, "TIPOLICITACAO")) + F("ST", 1, QString()) + F("ST", 1, r.natureza)
           + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, r.regime) + F("VL", 14, CamposCds::valor(cds, "VALOR"))
           + F("VL", 5, CamposCds::valor(cds, "BDI")) + F("ST", 6, campo(cds, "MESEXERREFERENCIA"))
           + F("ST", 1, r.origem) + F("ST", 150, r.descricaoOrigem) + F("ST", 3, r.p.qtdLotes);
}

const ObrasLicitacao::TAnoLicitacoes kAno{
    .larguraNumero = 16,
    .ondeLink = "INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS",
    .registro10 = &Registro10,
};

} // namespace RALIC_2022_

QString TdmGera2022::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    // The process's first notice of the month.
    const QString primeira = QStringLiteral("JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
                                            "AND PUB.CODPUBL = (SELECT MIN(P.CODPUBL) FROM PUBLICLIC P WHERE "
                                            "P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                                            "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
                             + SQL_Da_Base(QStringLiteral("P")) + QStringLiteral(") ")
                             + SQL_Da_Base(QStringLiteral("PUB"));
    return ObrasLicitacao::Processos_Publicados(apenasObras, primeira, {"NUMLIC"});
}

void TdmGera2022::GeraEDITAL_RALIC()
{
    if (!Abrir_Arquivo())
        return;
    ObrasLicitacao::Escrever_Licitacoes(*this, GeraEDITAL_RALIC_Sql(ApenasObras), Valores_Edital(),
                                        RALIC_2022_::kAno);
    Fechar_Arquivo();
}
