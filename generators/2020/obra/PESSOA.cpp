// 4.02 PESSOA of the works package: the works inspectors registered in the
// month and not yet sent, or sent in the month.
// Unlike 2021: an inspector who works only on other entities' works is not
// this entity's (the register has no entity of its own; one on no works yet
// is sent by every entity, as before).
#include "generators/2020/TdmGera2020.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace PESSOA_2020_ {

using CamposCds::campo;

// The inspector's works links of CADOBRA C (over F), under `condicao`.
QString Obras_Do_Fiscal(const char* condicao)
{
    return QStringLiteral("SELECT 1 FROM CADOBRAFISCAL A JOIN CADOBRA C ON C.SEQUENCIAL = A.NUMOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C")) + QStringLiteral("WHERE A.NUMFISCAL = F.CODIGO ")
           + QLatin1String(condicao) + TModuloGerador::SQL_Da_Base(QStringLiteral("A"));
}

QString Sql()
{
    return QStringLiteral("SELECT F.CODIGO AS COD_FISCAL, F.CPF, F.NOME, '1' AS TIPO_CADASTRO, "
                          "CAST(NULL AS VARCHAR(100)) AS JUSTIF_ALTERACAO "
                          "FROM CADFISCAL F "
                          "WHERE ((F.DTCAD BETWEEN :INICIO AND :FIM AND F.DTENVIO_TCE IS NULL) "
                          "OR F.DTENVIO_TCE BETWEEN :INICIO AND :FIM) AND (NOT EXISTS (")
           + Obras_Do_Fiscal("") + QStringLiteral(") OR EXISTS (") + Obras_Do_Fiscal("AND C.EMPRESA = :EMPRESA ")
           + QStringLiteral(")) ") + TModuloGerador::SQL_Da_Base(QStringLiteral("F")) + QStringLiteral(" ORDER BY F.CODIGO");
}

QString Registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString cpf = Somente_Numeros(campo(cds, "CPF")).trimmed();
    const QString descricao = QStringLiteral("NÃO INFORMADO. CÓD. FISCAL: ") + campo(cds, "COD_FISCAL");
    const QString onde = QStringLiteral(
        "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE FISCAIS DE OBRA");
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) CPF DA PESSOA FÍSICA"), descricao, onde, false});
    if (campo(cds, "NOME").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) NOME DA PESSOA FÍSICA"), descricao, onde, false});
    // Always an initial registration: no justification of a change.
    return Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("10")) + Formata_Campo(QStringLiteral("ST"), 11, cpf)
           + Formata_Campo(QStringLiteral("ST"), 120, campo(cds, "NOME"))
           + Formata_Campo(QStringLiteral("ST"), 1, campo(cds, "TIPO_CADASTRO"))
           + Formata_Campo(QStringLiteral("ST"), 100, QString());
}

} // namespace PESSOA_2020_

void TdmGera2020::GeraOBRA_PESSOA()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString formato = QStringLiteral("dd.MM.yyyy");
    Abrir_Consulta(PESSOA_2020_::Sql(), CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("INICIO"), Variant(QDate::fromString(DataINI, formato))},
                    {QStringLiteral("FIM"), Variant(QDate::fromString(DataFIM, formato))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        Gravar_Linha(PESSOA_2020_::Registro10(*this, CdsAux), true);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
