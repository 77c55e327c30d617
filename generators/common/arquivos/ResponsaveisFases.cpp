/*
 * Checks the responsibles of a process and only logs what is missing. Tipos_Por_Processo gathers
 * the phase types of the rows into one bracketed text per process, the form in which
 * Verificar_Tipos looks for each required type, naming a gap through Nome_Tipo. Verificar_Membro
 * stands apart and looks at the current row alone.
 */
#include "generators/common/arquivos/ResponsaveisFases.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace ResponsaveisFases {

using CamposCds::campo;

// The court's names of the phase types that a process must have.
struct TipoResponsavel {
    const char* tipo;
    const char* nome;
};
// The names hold accents and dashes beyond Latin-1, so they are read with fromUtf8. The types are
// kept in two digits, the form Nome_Tipo pads to before comparing.
const TipoResponsavel kTipos[] = {
    {"01", "1 - AUTORIZAÇÃO PARA ABERTURA DO PROCEDIMENTO LICITATÓRIO"},
    {"02", "2 – EMISSÃO DO EDITAL"},
    {"03", "3 – PESQUISA DE PREÇOS"},
    {"04", "4 – INFORMAÇÃO DE EXISTÊNCIA DE RECURSOS ORÇAMENTÁRIOS"},
    {"05", "5 – CONDUÇÃO DO PROCEDIMENTO LICITATÓRIO"},
    {"06", "6 – HOMOLOGAÇÃO"},
    {"07", "7 – ADJUDICAÇÃO"},
    {"08", "8 – PUBLICAÇÃO EM ÓRGÃO OFICIAL"},
    {"09", "9 – AVALIAÇÃO DE BENS"},
};

QString Nome_Tipo(const QString& tipo)
{
    // A year that tells the kind unpadded names it alike.
    for (const TipoResponsavel& t : kTipos)
        if (Completa_Zeros(tipo, 2) == QLatin1String(t.tipo))
            return QString::fromUtf8(t.nome);
    // A type outside the table is named by its own text, so the log entry still tells which one is
    // missing.
    return tipo;
}

QHash<QString, QString> Tipos_Por_Processo(TClientDataSet& cds)
{
    QHash<QString, QString> tipos;
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // The first row of a process creates its empty list here. The reference is used only
        // within this turn, as a later insertion may move the entries.
        QString& lista = tipos[campo(cds, "NROPROCESSO_KWIM").trimmed()];
        if (!lista.isEmpty())
            lista += QLatin1Char(',');
        // Types "1" and "5" give "[01],[05]". A type on two rows is listed twice, which the search
        // by `contains` doesn't mind.
        lista += QLatin1Char('[') + Completa_Zeros(campo(cds, "TIPORESP").trimmed(), 2) + QLatin1Char(']');
    }
    cds.First();
    return tipos;
}

// An empty `lista` logs every required type.
void Verificar_Tipos(TModuloGerador& dm, const QString& processo, const QString& lista, const QStringList& exigidos)
{
    for (const QString& tipo : exigidos) {
        // The brackets make the match exact, so `exigidos` must hold padded types: "1" would look
        // for "[1]" and miss "[01]".
        if (lista.contains(QLatin1Char('[') + tipo + QLatin1Char(']')))
            continue;
        dm.Gravar_Log({QStringLiteral("(10) TIPO DE RESPONSABILIDADE"),
                       QStringLiteral("(ERRO SICOM CÓD. 345) RESPONSÁVEIS INCOMPLETOS PARA O PROCESSO NRO.: ")
                           + processo + QLatin1Char(' '),
                       QStringLiteral("OBRIGATÓRIO INFORMAR PELO MENOS UM RESPONSÁVEL DO TIPO \"") + Nome_Tipo(tipo)
                           + QStringLiteral("\".\r\nINFORMAR EM: MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > "
                                            "RESPONSÁVEIS DAS FASES"),
                       false});
    }
}

// The four checks are independent: a member lacking everything gets four entries, all with the
// same advice.
void Verificar_Membro(TModuloGerador& dm, TClientDataSet& cds)
{
    const QString resolver = QStringLiteral("Membro: ") + campo(cds, "CPFMEMBROCOMISSAO")
                             + QStringLiteral(" Completar em Comissões da Licitação: ")
                             + campo(cds, "NROPROCESSO_KWIM").trimmed();
    if (campo(cds, "INICIOVIGENCIA").isEmpty())
        dm.Gravar_Log({QStringLiteral("Data Inicio Vigência"), QStringLiteral("Não Informado"), resolver, false});
    if (campo(cds, "FINALVIGENCIA").isEmpty())
        dm.Gravar_Log({QStringLiteral("Data Final Vigência"), QStringLiteral("Não Informado"), resolver, false});
    if (campo(cds, "NROATONOMEACAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("NÚMERO DO ATO DE NOMEAÇÃO"), QStringLiteral("NÃO INFORMADO."), resolver,
                       false});
    if (campo(cds, "DATAATONOMEACAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("DATA DO ATO DE NOMEAÇÃO"), QStringLiteral("NÃO INFORMADO."), resolver,
                       false});
}

} // namespace ResponsaveisFases
