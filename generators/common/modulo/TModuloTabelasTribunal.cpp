#include "generators/common/modulo/TModuloTabelasTribunal.h"

#include "core/FuncoesTexto.h"

namespace TModuloTabelasTribunal_ {

// Whether a comma-joined list of the court's tables holds `codigo`.
bool lista_tem(const QString& lista, const QString& codigo, bool noTexto)
{
    if (noTexto)
        return lista.contains(codigo);
    const QStringView l(lista);
    // A code with no blank at its ends and no comma is found in the text
    // and taken where only blanks part it from the commas around it: the
    // writers ask for every row, and a list's split made a list each time.
    if (!codigo.isEmpty() && !codigo.front().isSpace() && !codigo.back().isSpace() && !codigo.contains(u',')) {
        for (qsizetype p = l.indexOf(codigo); p >= 0; p = l.indexOf(codigo, p + 1)) {
            qsizetype a = p;
            while (a > 0 && l[a - 1].isSpace())
                --a;
            qsizetype b = p + codigo.size();
            while (b < l.size() && l[b].isSpace())
                ++b;
            if ((a == 0 || l[a - 1] == u',') && (b == l.size() || l[b] == u','))
                return true;
        }
        return false;
    }
    for (const QStringView item : l.split(u','))
        if (item.trimmed() == codigo)
            return true;
    return false;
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
    qint64 valor = Somente_Numeros(co).toLongLong(&numero);
    if (!numero)
        valor = 0;
    const QString codigo = QStringLiteral("%1").arg(valor, 4, 10, QLatin1Char('0'));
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
    return Validar_CO_Fonte(fonte, co, perfil().coFonte);
}
