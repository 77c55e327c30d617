// 4.06 UOC: the budget units that carry expense appropriations, with their
// entities' bodies, of every entity of the database.
// Unlike 2019: the budget rows' units alone (no cost centres, no body-level
// units, a unit of power "99" too), in the order of power, body and unit,
// each with its own name; a unit without court code is coded by characters
// 3-4 of its local code, "0" and characters 5-6.
// Records: the line, this year's own table.
#include "generators/2018/Registros2018.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace IP_UOC_2018_ {

struct TValores {
    QString orgao{};
    QString codigo{};
    QString fundo{};
    QString nome{};
};

const TTabelaCampos<TValores>& campos()
{
    static const TTabelaCampos<TValores> t = {
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::codigo>},
        {.nome = "idFundo", .tipo = u"ST", .tamanho = 2, .valor = Membro<&TValores::fundo>},
        {.nome = "descUnidadeSub", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TValores::nome>},
        {.nome = "esubUnidade", .tipo = u"TF", .tamanho = 1, .valor = Fixo<u'2'>},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("UOC"), QStringLiteral("10"), campos())};
}

// A code as an integer; a text that is none counts as 0.
int Inteiro(const QString& texto)
{
    bool numero = false;
    const int n = texto.trimmed().toInt(&numero);
    return numero ? n : 0;
}

// The unit's court code: its own, else characters 3-4 of the local code,
// "0" and characters 5-6 (local code "010203" is unit "02003").
QString Codigo_Unidade(const QString& codtce, const QString& codlo)
{
    if (!codtce.trimmed().isEmpty())
        return codtce;
    return codlo.mid(2, 2) + QLatin1Char('0') + codlo.mid(4, 2);
}

// The unit's fund: none for 0, "01" to "04", "99" for any other value.
QString Fundo(const QString& idFundo)
{
    const QString v = idFundo.trimmed();
    bool numero = false;
    const int n = v.toInt(&numero);
    if (v.isEmpty() || (numero && n == 0))
        return QString();
    if (numero && n >= 1 && n <= 4)
        return QStringLiteral("0") + QString::number(n);
    return QStringLiteral("99");
}

void GeraIP_UOC(TModuloGerador& dm)
{
    using CamposCds::campo;
    if (!dm.Abrir_Arquivo())
        return;
    // A commitment's former unit counts for the units.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT t.PODER, t.ORGAO, t.UNIDADE, t.NOME, t.CODLO, t.CODTCE, "
                                     "t.CODAUDESP AS IDFUNDO, te.EMPRESA, te.CODAUDESP "
                                     "FROM DESDIS dd "
                                     "LEFT JOIN DESPES dp ON dp.FICHA = dd.FICHA "
                                     "LEFT JOIN TABUNIDADE t ON t.CODLO = COALESCE(dp.CODLO_ANT, dd.CODLO) "
                                     "LEFT JOIN TABEMPRESA te ON te.EMPRESA = dd.EMPRESA "
                                     "WHERE te.EMPRESA IS NOT NULL "
                                     "AND (dd.EXTRA = 'N' OR (dd.EXTRA = 'S' AND dd.BALCO LIKE '3211%')) "
                                     "ORDER BY 1, 2, 3, 5, 8, 4"),
                      dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        const TValores v{.orgao = QString::number(Inteiro(campo(dm.CdsAux, "CODAUDESP"))),
                         .codigo = Codigo_Unidade(campo(dm.CdsAux, "CODTCE"), campo(dm.CdsAux, "CODLO")),
                         .fundo = Fundo(campo(dm.CdsAux, "IDFUNDO")),
                         .nome = Remove_Quebra_Linha(campo(dm.CdsAux, "NOME").left(50))};
        // Only a name without any character is missing.
        if (v.nome.isEmpty())
            dm.Gravar_Log({QStringLiteral("DESCRIÇÃO DA UNIDADE ORÇAMENTÁRIA"), QStringLiteral("NÃO INFORMADO."),
                           QStringLiteral("INFORMAR PARA ") + dm.CodigoSicom + QLatin1Char('.') + v.codigo
                               + QStringLiteral(" EM: MÓDULO ORÇAMENTO - DESPESA - TABELA - CÓDIGO LOCAL - UNIDADE OU "
                                                "SUBUNIDADE."),
                           false});
        dm.Gravar_Linha(Formata_Registro(campos(), v), true);
        dm.Proximo_Registro();
    }
    // A file without records is still the court's empty-file record.
    if (dm.SeqLINHA == 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IP_UOC_2018_
