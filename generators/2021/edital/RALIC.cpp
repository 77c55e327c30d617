// 4.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2022: a record 10 for every notice of the month, not the first
// alone; the process number of twelve characters; record 10 without the law
// and the blank after the kind of bidding, the modality of one character;
// the link's advice names this module as VELDRA.
#include "generators/2021/TdmGera2021.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/DocumentosEdital.h"
#include "generators/common/modulo/ObrasLicitacao.h"

#include "core/TCadCli.h"
#include "core/TDM.h"

#include <QDate>

namespace RALIC_2021_ {

using CamposCds::campo;
using namespace ObrasLicitacao;

// The batch of records 11 and 12: the item's own; an address carries the
// batches of its process's items.
const TLote kLoteDoItem{
    .coluna = "SUBSTRING(CP.LOTELIC FROM 5 FOR 4) AS NROLOTE",
    .juncaoEnderecos = "LEFT JOIN CADPROLIC CP ON CP.FK_CADLIC = CL.PK_CADLIC AND CP.DB = CL.DB ",
};

const int kLarguraProcesso = 12;

} // namespace RALIC_2021_

QString TdmGera2021::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    // Every notice of the month.
    const QString doMes = QStringLiteral("JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' ")
                          + SQL_Da_Base(QStringLiteral("PUB"));
    return ObrasLicitacao::Processos_Publicados(apenasObras, doMes, {"NUMLIC", "CODPUBL"});
}

TModuloGerador::TValores TdmGera2021::GeraEDITAL_Valores() const
{
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    return {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
            {QStringLiteral("INICIO"), data(DataINI)},
            {QStringLiteral("FIM"), data(DataFIM)}};
}

void TdmGera2021::GeraEDITAL_RALIC()
{
    using namespace RALIC_2021_;
    if (!Abrir_Arquivo())
        return;
    const TBasesAnteriores bases(*this);
    Contador = 0;
    DocumentosEdital::TExportados documentos;
    const TValores valores = GeraEDITAL_Valores();
    const QString sql = GeraEDITAL_RALIC_Sql(ApenasObras);
    GeraEDITAL_ControleEdital(QStringLiteral("RALIC"), sql, valores);

    Abrir_Consulta(sql, CdsAux, valores);
    Abrir_Consulta(Obras(ApenasObras, kLoteDoItem), CdsAux3, valores);
    Abrir_Consulta(Enderecos(ApenasObras, false, kLoteDoItem) + QStringLiteral(" UNION ")
                       + Enderecos(ApenasObras, true, kLoteDoItem) + QStringLiteral(" ORDER BY 7, 1, 3, 10, 11"),
                   CdsAux4, valores);
    const bool cliente = DM && DM->CadCli;
    TEscritorObras obras{*this, CdsAux3, CdsAux4, cliente ? DM->CadCli->Cidade_IBGE().trimmed() : QString(),
                         cliente ? DM->CadCli->CIDADE() : QString()};
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const auto erro = [this](const QString& c, const QString& d, const QString& r) { Gravar_Log({c, d, r, false}); };

    for (CdsAux.First(); !CdsAux.Eof();) {
        if (GeraEDITAL_Na_Remessa()) {
            TClientDataSet& cds = CdsAux;
            TProcesso p;
            p.numlic = campo(cds, "NUMLIC");
            p.exercicio = campo(cds, "EXERCICIOLICITACAO");
            p.numero = campo(cds, "NROPROCESSOLICITATORIO");
            p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
            p.qtdLotes = campo(cds, "QTDLOTES");
            p.larguraNumero = kLarguraProcesso;
            const TResponsavelEdital r = GeraEDITAL_Responsavel(cds);
            p.orgao = r.orgao;
            p.unidade = r.unidade;
            const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
            const bool obra = natureza == QLatin1String("1");
            const bool obraOuServico = obra || natureza == QLatin1String("7");
            const QString regime = obraOuServico ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
            const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();

            if (obraOuServico && regime.trimmed().isEmpty())
                erro(QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                     QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                         + p.processoKwim,
                     QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                    "OBRAS"));
            if (linkEdital.trimmed().isEmpty())
                erro(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                     QStringLiteral("INFORMAR EM MÓDULO VELDRA >> GERADOR CSV >> ABA PARÂMETROS"));
            if (p.qtdLotes.trimmed().isEmpty())
                erro(QStringLiteral("(10) QUANTIDADE DE LOTES"), QStringLiteral("NÃO INFORMADO."), QString());

            Gravar_Linha(Inicio("10", p, cds) + F("ST", 1, campo(cds, "TIPOCADASTRO").trimmed())
                         + F("ST", 150, campo(cds, "MOTIVOANULA")) + F("ST", 1, campo(cds, "CODMODALIDADELICITACAO"))
                         + F("ST", 1, campo(cds, "NATUREZAPROCEDIMENTO")) + F("ST", 10, campo(cds, "NROEDITAL"))
                         + F("ST", 4, campo(cds, "EXERCICIOEDITAL"))
                         + F("ST", 8, CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO")) + F("ST", 200, linkEdital)
                         + F("ST", 1, campo(cds, "TIPOLICITACAO")) + F("ST", 1, natureza)
                         + F("ST", 500, campo(cds, "OBJETO")) + F("ST", 1, regime)
                         + F("VL", 14, CamposCds::valor(cds, "VALOR")) + F("VL", 5, CamposCds::valor(cds, "BDI"))
                         + F("ST", 6, campo(cds, "MESEXERREFERENCIA")) + F("ST", 1, origem)
                         + F("ST", 150, origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso")
                                                                     : QString())
                         + F("ST", 3, p.qtdLotes));
            DocumentosEdital::Licitacao(*this,
                                        {p.numlic, natureza, p.orgao, p.unidade, p.exercicio, p.numero, QString(),
                                         p.processoKwim, campo(cds, "TIPOCADASTRO")},
                                        documentos);
            if (obra)
                obras.Registros11e12(p);
            // Only the lines written count: a month whose notices all travel
            // in another submission still sends the empty record.
            ++Contador;
        }
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    CdsAux3.Close();
    CdsAux4.Close();
    Fechar_Arquivo();
}
