// 5.02 PESSOA of the works package: the works inspectors registered in the
// month and not yet sent, or sent in the month. The inspectors' register has
// no entity: every entity's run sends them.
// Unlike 2024: the record has no kind of document, the CPF follows the
// record type.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace PESSOA_OBRA_2023_ {

using CamposCds::campo;

QString Sql()
{
    return QStringLiteral("SELECT F.CODIGO AS COD_FISCAL, F.CPF, F.NOME, '1' AS TIPO_CADASTRO, "
                          "CAST(NULL AS VARCHAR(100)) AS JUSTIF_ALTERACAO "
                          "FROM CADFISCAL F "
                          "WHERE ((F.DTCAD BETWEEN :INICIO AND :FIM AND F.DTENVIO_TCE IS NULL) "
                          "OR F.DTENVIO_TCE BETWEEN :INICIO AND :FIM) ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("F")) + QStringLiteral(" ORDER BY F.CODIGO");
}

// Record 10 of the current inspector, after its checks.
QString Registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString cpf = Somente_Numeros(campo(cds, "CPF")).trimmed();
    const QString tipo = campo(cds, "TIPO_CADASTRO");
    const QString descricao = QStringLiteral("NÃO INFORMADO. CÓD. FISCAL: ") + campo(cds, "COD_FISCAL");
    const QString onde = QStringLiteral(
        "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE FISCAIS DE OBRA");
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) CPF DA PESSOA FÍSICA"), descricao, onde, false});
    if (campo(cds, "NOME").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) NOME DA PESSOA FÍSICA"), descricao, onde, false});
    const QString justificativa = tipo == QLatin1String("1") ? QString() : campo(cds, "JUSTIF_ALTERACAO");
    return Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("10")) + Formata_Campo(QStringLiteral("ST"), 11, cpf)
           + Formata_Campo(QStringLiteral("ST"), 120, campo(cds, "NOME")) + Formata_Campo(QStringLiteral("ST"), 1, tipo)
           + Formata_Campo(QStringLiteral("ST"), 100, justificativa);
}

} // namespace PESSOA_OBRA_2023_

void TdmGera2023::GeraOBRA_PESSOA()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString formato = QStringLiteral("dd.MM.yyyy");
    Abrir_Consulta(PESSOA_OBRA_2023_::Sql(), CdsAux,
                   {{QStringLiteral("INICIO"), Variant(QDate::fromString(DataINI, formato))},
                    {QStringLiteral("FIM"), Variant(QDate::fromString(DataFIM, formato))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        Gravar_Linha(PESSOA_OBRA_2023_::Registro10(*this, CdsAux), true);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
