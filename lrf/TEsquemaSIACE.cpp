#include "lrf/TEsquemaSIACE.h"

#include "lrf/LinhaSIACE.h"

#include <algorithm>

void TEsquemaSIACE::preencheMes(TTabelaSIACE& tabela, const QString& mes, const Resultado& resultado) const
{
    criaLinhas(tabela, mes);
    distribuiMes(tabela, mes, resultado);
}

void TEsquemaSIACE::criaLinhas(TTabelaSIACE& tabela, const QString& mes) const
{
    for (const Tipo& t : tipos)
        if (!t.soJaneiro || mes == QLatin1String("01"))
            tabela.acrescenta(t.codigo, mes);
}

void TEsquemaSIACE::distribuiMes(TTabelaSIACE& tabela, const QString& mes, const Resultado& resultado) const
{
    // The TIPO codes in ascending order, each taking its own column.
    std::vector<const Tipo*> ordem;
    for (const Tipo& t : tipos)
        ordem.push_back(&t);
    std::sort(ordem.begin(), ordem.end(), [](const Tipo* a, const Tipo* b) { return a->codigo < b->codigo; });
    for (const Tipo* t : ordem) {
        if (!tabela.existe(t->codigo, mes))
            continue;
        for (const auto& [campo, colunas] : resultado) {
            const auto f = campos.find(campo);
            if (f == campos.end())
                continue;
            const auto c = colunas.find(t->coluna);
            tabela.campo(t->codigo, mes, f->second) = c == colunas.end() ? Decimal() : c->second;
        }
    }
}

void TEsquemaSIACE::limpa(TTabelaSIACE& tabela) const
{
    if (limpeza == Limpeza::Nenhuma)
        return;
    static const QStringList impares = {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"),
                                        QStringLiteral("07"), QStringLiteral("09"), QStringLiteral("11")};
    auto& linhas = tabela.linhas();
    for (auto i = linhas.begin(); i != linhas.end();) {
        const auto& [tipo, mes] = i->first;
        const bool sai = (tipo == QLatin1String("1") && mes > QLatin1String("01"))
                         || (limpeza == Limpeza::Tipo1e3 && tipo == QLatin1String("3") && impares.contains(mes));
        i = sai ? linhas.erase(i) : std::next(i);
    }
}

QString TEsquemaSIACE::linha(const TTabelaSIACE::Chave& chave, const TTabelaSIACE::Registro& registro) const
{
    QStringList campos;
    for (const Item& item : layout) {
        switch (item.tipo) {
        case Item::Tipo::Mes:
            campos << LinhaSIACE::Texto(chave.second, item.largura);
            break;
        case Item::Tipo::TipoReg:
            campos << LinhaSIACE::Texto(chave.first, item.largura);
            break;
        case Item::Tipo::Fixo:
            campos << LinhaSIACE::Texto(item.campo, item.largura);
            break;
        case Item::Tipo::Zero:
            campos << LinhaSIACE::Valor(Decimal());
            break;
        case Item::Tipo::Valor: {
            const auto v = registro.find(item.campo);
            campos << LinhaSIACE::Valor(v == registro.end() ? std::nullopt : v->second);
            break;
        }
        }
    }
    return LinhaSIACE::Junta(campos, pontoFinal);
}
