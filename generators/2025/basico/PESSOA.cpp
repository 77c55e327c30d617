// 5.02 PESSOA: the suppliers of one numbered submission of the basic
// registration, national ones by their tax number (10) and foreign ones,
// new (1) or updated (2), by their document and name (20).
// Records: registro10 (national), registro20 (foreign).
// Unlike 2026: 2026's basic registration sends no PESSOA.
#include "generators/2025/TdmGERA2025.h"

#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace PESSOA_2025_ {

using CamposCds::campo;

// Accents and line breaks off (the words either side joined), upper case.
QString Nome(const QString& nome)
{
    return Remove_Quebra_Linha(Remove_Acentos(nome)).toUpper();
}

// Type "1" a CPF, "2" a CNPJ, "3" a foreign document, which has no check.
bool Documento_Valido(const QString& tipo, const QString& digitos)
{
    if (tipo == QLatin1String("1"))
        return TEvCheckCPF::IsValid(digitos);
    if (tipo == QLatin1String("2"))
        return TEvCheckCNPJ::IsValid(digitos);
    return tipo == QLatin1String("3");
}

QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// `coluna` falls in the submission row's month and year.
QString No_Mes(const char* coluna)
{
    return QStringLiteral("(EXTRACT(MONTH FROM %1) = cb.MES AND EXTRACT(YEAR FROM %1) = cb.ANO)")
        .arg(QLatin1String(coluna));
}

// Every supplier of the submission (:SEQUENCIA) not blocked.
QString Da_Remessa(const char* bloqueio)
{
    return QStringLiteral("FROM DESFOR df JOIN GAVRO_CADBASREMESSA cb ON cb.FK_DESFOR = df.PK_DESFOR "
                          "AND cb.SEQUENCIA = :SEQUENCIA WHERE COALESCE(NULLIF(TRIM(df.BLOQ_OPCAO), ''), 'S') ")
           + QLatin1String(bloqueio) + QStringLiteral(" ") + TModuloGerador::SQL_Da_Base({"df", "cb"});
}

// National suppliers: only those the submission row does not mark as altered.
QString Sql10()
{
    return QStringLiteral("SELECT DISTINCT CASE df.CODTIP WHEN '02' THEN '1' ELSE '2' END AS TIPODOCUMENTO, "
                          "df.INSMF AS NRODOCUMENTO ")
           + Da_Remessa("<> 'B'")
           + QStringLiteral("AND df.CODTIP IN ('01', '02') AND df.INSMF IS NOT NULL AND cb.DTALT IS NULL "
                            "ORDER BY 2, 1");
}

// Foreign suppliers of kind `tipo` under `condicao`; the name is that of
// the supplier code's first row.
QString Ramo20(const char* tipo, const QString& condicao)
{
    return QStringLiteral("SELECT DISTINCT df.CODIF, df.ESTRANGEIRO_DOC AS NRODOCUMENTO, "
                          "(SELECT FIRST 1 d2.NOME FROM DESFOR d2 WHERE d2.CODIF = df.CODIF ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("d2"))
           + QStringLiteral("ORDER BY d2.PK_DESFOR) AS NOME, CAST('%1' AS CHAR(1)) AS TIPOCADASTRO ")
                 .arg(QLatin1String(tipo))
           + Da_Remessa("= 'S'")
           + QStringLiteral("AND df.CODTIP = '03' AND df.ESTRANGEIRO = 'S' AND df.ESTRANGEIRO_DOC IS NOT NULL AND ")
           + condicao;
}

QString Sql20()
{
    return Ramo20("1", QStringLiteral("((") + No_Mes("df.DTCAD") + QStringLiteral(" AND df.DTENVIO_TCE IS NULL) OR ")
                           + No_Mes("df.DTENVIO_TCE") + QStringLiteral(" OR ") + No_Mes("cb.DTTCE")
                           + QStringLiteral(") "))
           + QStringLiteral("UNION ")
           // A supplier without a registration date was not registered in the month.
           + Ramo20("2", No_Mes("df.DT_ALTERAR") + QStringLiteral(" AND (df.DTCAD IS NULL OR NOT ")
                             + No_Mes("df.DTCAD") + QStringLiteral(") "))
           + QStringLiteral("ORDER BY 2, 4");
}

void registro10(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString tipo = campo(cds, "TIPODOCUMENTO");
    const QString numero = campo(cds, "NRODOCUMENTO");
    const QString digitos = Somente_Numeros(numero);
    if (!Documento_Valido(tipo, digitos))
        dm.Gravar_Log({QStringLiteral("NÚMERO DO DOCUMENTO"),
                       QStringLiteral("NÚMERO DO DOCUMENTO INVÁLIDO PARA O FORNECEDOR ") + numero,
                       QStringLiteral("CONTAS/COMPRAS >> CADASTRO DE FORNECEDORES"), false});
    dm.Gravar_Linha(f("TF", 2, QStringLiteral("10")) + f("TF", 1, tipo) + f("ST", 14, digitos), true);
}

void registro20(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString tipo = campo(cds, "TIPOCADASTRO");
    const QString nome = Nome(campo(cds, "NOME"));
    dm.Gravar_Linha(f("TF", 2, QStringLiteral("20")) + f("TF", 1, tipo)
                        + f("ST", 14, Somente_Numeros(campo(cds, "NRODOCUMENTO"))) + f("ST", 120, nome)
                        + f("ST", 100, tipo == QLatin1String("2") ? QStringLiteral("Atualização de Cadastro")
                                                                   : QString()),
                    true);
}

} // namespace PESSOA_2025_

void TdmGERA2025::GeraBASICO_PESSOA()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // The typed sequence reaches the statement as a number only.
    const TValores valores = {{QStringLiteral("SEQUENCIA"), Variant(nroSeqRemessaCadBas.trimmed().toLongLong())}};
    const auto percorrer = [&](const QString& sql, void (*gravar)(TModuloGerador&, TClientDataSet&)) {
        Abrir_Consulta(sql, CdsAux, valores);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            gravar(*this, CdsAux);
            ++Contador;
            Proximo_Registro();
        }
    };
    percorrer(PESSOA_2025_::Sql10(), &PESSOA_2025_::registro10);
    percorrer(PESSOA_2025_::Sql20(), &PESSOA_2025_::registro20);
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
