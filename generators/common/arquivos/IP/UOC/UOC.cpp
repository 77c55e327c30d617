#include "generators/common/arquivos/IP/UOC/UOC.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace UOC_ {

// The unit's court code: its own, else body, "0" and unit; the body row's:
// its own, else body and "0".
const char* const kCodigoUnidade = "COALESCE(NULLIF(t.CODTCE, ''), t.ORGAO || '0' || t.UNIDADE)";
const char* const kCodigoOrgao = "COALESCE(NULLIF(t.CODTCE, ''), t.ORGAO || '0')";

// One selection of the union: the TABUNIDADE rows that `juncao` reaches from
// the budget rows `orcamento` (alias d), coded by `codigo`; the name is the
// last in order among the rows of that code. The budget rows, then the
// units, are made distinct before the name is looked up, so that a unit's
// name is looked up once and not once per commitment of its budget.
QString selecao(const QString& orcamento, const QString& juncao, const QString& codigo)
{
    QString codigoT2 = codigo;
    codigoT2.replace(QStringLiteral("t."), QStringLiteral("t2."));
    return QStringLiteral("SELECT X.EMPRESA, X.CODORGAO, X.CODTCE, X.IDFUNDO, "
                          "(SELECT FIRST 1 t2.NOME FROM TABUNIDADE t2 WHERE ")
           + codigoT2
           + QStringLiteral(" = X.CODTCE ORDER BY t2.NOME DESC) AS NOME "
                            "FROM (SELECT DISTINCT te.EMPRESA, te.CODAUDESP AS CODORGAO, ")
           + codigo
           + QStringLiteral(" AS CODTCE, t.CODAUDESP AS IDFUNDO "
                            "FROM (SELECT DISTINCT ")
           + orcamento
           + QStringLiteral(" WHERE (dd.EXTRA = 'N' OR (dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%'))) d "
                            "LEFT JOIN TABUNIDADE t ON ")
           + juncao
           + QStringLiteral(" LEFT JOIN TABEMPRESA te ON te.EMPRESA = d.EMPRESA "
                            "WHERE te.EMPRESA IS NOT NULL AND t.PODER <> '99') X");
}

// The fund of a unit: none, "01" to "04", or "99" for any other.
QString fundo(const QString& idFundo)
{
    const QString v = idFundo.trimmed();
    if (v.isEmpty())
        return QString();
    bool ok = false;
    const int n = v.toInt(&ok);
    if (ok && n == 0)
        return QString();
    if (ok && n >= 1 && n <= 4)
        return QStringLiteral("0") + QString::number(n);
    return QStringLiteral("99");
}

} // namespace UOC_

void Escritores::GeraIP_UOC(TModuloGerador& dm)
{
    using namespace UOC_;
    using CamposCds::campo;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    // A commitment's former unit counts for the units; the bodies are those
    // of the budget rows themselves, whatever their commitments.
    dm.Abrir_Consulta(selecao(QStringLiteral("dd.EMPRESA, COALESCE(dp.CODLO_ANT, dd.CODLO) AS CODLO FROM DESDIS dd "
                                             "LEFT JOIN DESPES dp ON dp.FK_DESDIS = dd.PK_DESDIS"),
                              QStringLiteral("t.CODLO = d.CODLO"), QString::fromLatin1(kCodigoUnidade))
                          + QStringLiteral(" UNION ")
                          + selecao(QStringLiteral("dd.EMPRESA, dd.PODER, dd.ORGAO FROM DESDIS dd"),
                                    QStringLiteral("t.PODER = d.PODER AND t.ORGAO = d.ORGAO"),
                                    QString::fromLatin1(kCodigoOrgao))
                          + QStringLiteral(" ORDER BY 3, 1"),
                      dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const QString codigo = campo(dm.CdsAux, "CODTCE");
        const QString nome = Remove_Quebra_Linha(campo(dm.CdsAux, "NOME").left(50));
        const QString linha = Formata_Campo(QStringLiteral("TF"), 2,
                                            QString::number(campo(dm.CdsAux, "CODORGAO").trimmed().toInt()))
                              + Formata_Campo(QStringLiteral("ST"), 8, codigo)
                              + Formata_Campo(QStringLiteral("ST"), 2, fundo(campo(dm.CdsAux, "IDFUNDO")))
                              + Formata_Campo(QStringLiteral("ST"), 50, nome)
                              + Formata_Campo(QStringLiteral("TF"), 1,
                                              dm.Escolher_Texto(codigo.size() == 5, QStringLiteral("2"),
                                                                QStringLiteral("1")));
        // A name of blanks is given: only one without any character is missing.
        if (nome.isEmpty())
            dm.Gravar_Log({QStringLiteral("DESCRIÇÃO DA UNIDADE ORÇAMENTÁRIA"), QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("INFORMAR PARA ") + dm.CodigoSicom + QStringLiteral(".") + codigo
                               + QStringLiteral(" EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - CÓDIGO LOCAL - UNIDADE OU "
                                                "SUBUNIDADE."),
                           false});
        dm.Gravar_Linha(linha, true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
