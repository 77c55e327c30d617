// PESSOA of the works package: the works inspectors registered in the month
// and not yet sent, or sent in the month. The register has no entity of its
// own: an inspector who works only on other entities' works is not this
// entity's; one on no works yet is sent by every entity.
#include "generators/common/arquivos/OBRA/PESSOA/PESSOA.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace PESSOA_OBRA_ {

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

} // namespace PESSOA_OBRA_

void Escritores::GeraOBRA_PESSOA_Fiscais(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const QString formato = QStringLiteral("dd.MM.yyyy");
    dm.Abrir_Consulta(PESSOA_OBRA_::Sql(), dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                       {QStringLiteral("INICIO"), Variant(QDate::fromString(dm.DataINI, formato))},
                       {QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, formato))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        dm.Gravar_Linha(PESSOA_OBRA_::Registro10(dm, dm.CdsAux), true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
