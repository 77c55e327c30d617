// 5.02 REGLIC: the municipal decrees that regulate procurement dated in the
// month (10) and the entity's regulation of art. 20 of the procurement law
// (30), whose document goes beside the package. Unlike 2026: record 30
// also reports the norm's missing date.
// Records: the shared decree record 10, registro30 (the art. 20 norm).
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/LegislacaoLicitacao.h"

namespace REGLIC_2025_ {

// One row per distinct decree of the month; of the exercises before 2024
// only processes not taken by adhesion (CARONA) count. A blank year is no
// year (its conversion would end the run; the year check reports it).
QString Sql()
{
    return LegislacaoLicitacao::SQL_Decretos(TdmGERA2025::SQL_Regra_Carona());
}

// The entity's art. 20 norm when it is dated in the month of the exercise.
QString SqlNormaArt20()
{
    return QStringLiteral("SELECT TE.ART20NORMA_NUM, TE.ART20NORMA_DT, TE.ART20NORMA_PUB FROM TABEMPRESA TE "
                          "WHERE TE.EMPRESA = :EMPRESA AND EXTRACT(MONTH FROM TE.ART20NORMA_DT) = :MES "
                          "AND EXTRACT(YEAR FROM TE.ART20NORMA_DT) = :ANO ")
           + TdmGERA2025::SQL_Da_Base(QStringLiteral("TE"));
}

const char* const kConserto = "INFORMAR EM MÓDULO GERADOR CSV >> CONFIGURAÇÕES >> ENTIDADES";

using CamposCds::campo;
using CamposCds::data;

// The norm `numero` of CdsAux2's current row.
void registro30(TdmGERA2025& dm, const QString& numero)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString norma = data(cds, "ART20NORMA_DT");
    const QString publicacao = data(cds, "ART20NORMA_PUB");
    if (norma.isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) Data da norma que regulamentou o art. 20 "), QStringLiteral("NÃO INFORMADO."),
                       QString::fromUtf8(kConserto), false});
    if (publicacao.isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) Data da publicação  da norma que regulamentou o art. 20 "),
                       QStringLiteral("NÃO INFORMADO."), QString::fromUtf8(kConserto), false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 6, numero)
                        + Formata_Campo(QStringLiteral("DS"), 8, norma)
                        + Formata_Campo(QStringLiteral("DS"), 8, publicacao),
                    true);
    ++dm.Contador;
}

} // namespace REGLIC_2025_

QString TdmGERA2025::SQL_Regra_Carona()
{
    return SQL_Regra_Carona_Desde(2024);
}

void TdmGERA2025::GeraEDITAL_REGLIC()
{
    if (!Abrir_Arquivo())
        return;
    m_ultimaNormaArt20.reset();
    Verificar_Ano_Modalidade();
    Verificar_Processo_Licitatorio();
    Verificar_Solicitacao();
    Verificar_Codigo_Produto();
    if (!FazPrefeitura) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    Contador = 0;
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};
    Abrir_Consulta(REGLIC_2025_::Sql(), CdsAux, valores);
    Abrir_Consulta(REGLIC_2025_::SqlNormaArt20(), CdsAux2, valores);

    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        LegislacaoLicitacao::Gravar_Decreto(*this);
        Proximo_Registro();
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux2.RecordCount(), false);
    for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
        const QString numero = REGLIC_2025_::campo(CdsAux2, "ART20NORMA_NUM").trimmed();
        if (!numero.isEmpty()) {
            GeraEDITAL_REGLIC_Documentos(numero);
            REGLIC_2025_::registro30(*this, numero);
        }
        Atualizar_Progresso(tela.progParcial, -99, -99, true);
        Processar_Mensagens();
    }
    CdsAux2.Close();

    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
