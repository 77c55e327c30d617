/*
 * Both lookups resolve a value against a table of the year's profile. Each has a static form that
 * works on the table it is given, and a member form that passes the profile's own table and adds
 * what needs the object: a log row for the body type, a memory of earlier answers for the CO code.
 * An unmatched value raises no error; it gets the table's fallback or a fixed one.
 */
#include "generators/common/modulo/TModuloTabelasTribunal.h"

#include "core/FuncoesTexto.h"

namespace TModuloTabelasTribunal_ {

// Whether a comma-joined list of the court's tables holds `codigo`.
bool lista_tem(const QString& lista, const QString& codigo, bool noTexto)
{
    // Here part of an entry is enough: "50" is found in "1500,1600", which the entry-by-entry
    // reading refuses.
    if (noTexto)
        return lista.contains(codigo);
    // Entry by entry in place: the lists are long and every source and
    // commitment line asks.
    QStringView resto(lista);
    for (;;) {
        const qsizetype virgula = resto.indexOf(u',');
        if ((virgula < 0 ? resto : resto.first(virgula)).trimmed() == codigo)
            return true;
        if (virgula < 0)
            return false;
        resto = resto.sliced(virgula + 1);
    }
}

} // namespace TModuloTabelasTribunal_

QString TModuloTabelasTribunal::PegaTipoOrgao(int tipo, const TTipoOrgaoAno& tabela)
{
    for (const auto& [t, codigo] : tabela.codigos)
        if (t == tipo)
            return codigo;
    return tabela.outro;
}

QString TModuloTabelasTribunal::PegaTipoOrgao(int tipo)
{
    const TTipoOrgaoAno& tabela = perfil().tipoOrgao;
    const QString codigo = PegaTipoOrgao(tipo, tabela);
    // Asked apart from the lookup, since a mapped type may have the same code as the fallback.
    const bool mapeado = std::any_of(tabela.codigos.begin(), tabela.codigos.end(),
                                     [tipo](const auto& c) { return c.first == tipo; });
    if (!mapeado && !tabela.legendaOutro.isEmpty()) {
        // The entity the caller has open; none outside the lookup.
        QString nome;
        if (CdsAux.Active() && !CdsAux.IsEmpty())
            if (TField* f = CdsAux.FindField(QStringLiteral("NOME")))
                nome = f->AsString();
        Gravar_Log({tabela.legendaOutro, tabela.descricaoOutro, tabela.resolverOutro + nome, false});
    }
    return codigo;
}

QString TModuloTabelasTribunal::Validar_CO_Fonte(const QString& fonte, const QString& co, const TCOFonteAno& tabela)
{
    const QString digitosFonte = Somente_Numeros(fonte);
    if (digitosFonte.isEmpty())
        return co;
    bool numero = false;
    // A CO without digits, or with too many for 64 bits, fails to convert and is tested as "0000".
    qint64 valor = Somente_Numeros(co).toLongLong(&numero);
    if (!numero)
        valor = 0;
    // Four is the least width: "12" becomes "0012", while five digits stay five.
    const QString codigo = QStringLiteral("%1").arg(valor, 4, 10, QLatin1Char('0'));
    // "1.500.0000" has the digits "15000000" and is looked up as "500000".
    const QString seis = digitosFonte.mid(1, 6);
    for (const TRegraCOFonte& r : tabela.regras)
        if (TModuloTabelasTribunal_::lista_tem(r.fontes, seis, tabela.contemNoTexto)
            && TModuloTabelasTribunal_::lista_tem(r.cos, codigo, tabela.contemNoTexto))
            return codigo;
    for (const auto& [chave, padrao] : tabela.semRegra)
        if (chave == seis)
            return padrao;
    return QStringLiteral("0000");
}

QString TModuloTabelasTribunal::Validar_CO_Fonte(const QString& fonte, const QString& co) const
{
    // The key is the pair as received, so two spellings of one source are kept apart.
    std::pair<QString, QString> chave{fonte, co};
    if (const auto i = m_coFonte.constFind(chave); i != m_coFonte.cend())
        return i.value();
    // Sources and CO codes are few; a run of odd texts only costs the look-up.
    if (m_coFonte.size() >= 4096)
        m_coFonte.clear();
    QString codigo = Validar_CO_Fonte(fonte, co, perfil().coFonte);
    m_coFonte.insert(std::move(chave), codigo);
    return codigo;
}
