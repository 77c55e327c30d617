// 5.02 PESSOA of the works package: the works inspectors registered in the
// month and not yet sent, or sent in the month, each as a person (CPF). The
// register has no entity of its own: an inspector who works only on other
// entities' works is not this entity's; one on no works yet is sent by every
// entity. Unlike 2025: 2025's works package sends no PESSOA.
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace PESSOA_OBRA_2024_ {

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

void registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString cpf = Somente_Numeros(campo(cds, "CPF"));
    const QString tipo = campo(cds, "TIPO_CADASTRO");
    const QString descricao = QStringLiteral("NÃO INFORMADO. CÓD. FISCAL: ") + campo(cds, "COD_FISCAL");
    const QString resolver = QStringLiteral(
        "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE FISCAIS DE OBRA");
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) CPF DA PESSOA FÍSICA"), descricao, resolver, false});
    if (campo(cds, "NOME").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) NOME DA PESSOA FÍSICA"), descricao, resolver, false});
    const auto f = [](const char* codigo, int largura, const QString& valor) {
        return Formata_Campo(QLatin1String(codigo), largura, valor);
    };
    dm.Gravar_Linha(f("IN", 2, QStringLiteral("10")) + f("ST", 1, QStringLiteral("1")) + f("ST", 11, cpf)
                        + f("ST", 120, campo(cds, "NOME")) + f("ST", 1, tipo)
                        + f("ST", 100, tipo == QLatin1String("1") ? QString() : campo(cds, "JUSTIF_ALTERACAO")),
                    true);
}

} // namespace PESSOA_OBRA_2024_

void TdmGERA2024::GeraOBRA_PESSOA()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const QString formato = QStringLiteral("dd.MM.yyyy");
    Abrir_Consulta(PESSOA_OBRA_2024_::Sql(), CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("INICIO"), Variant(QDate::fromString(DataINI, formato))},
                    {QStringLiteral("FIM"), Variant(QDate::fromString(DataFIM, formato))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        PESSOA_OBRA_2024_::registro10(*this, CdsAux);
        ++Contador;
        Proximo_Registro();
    }
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
