#include "annexes/engine/TQuadrosAnexo.h"

#include "platform/dataset/TField.h"
#include "platform/dataset/TFieldDefs.h"

#include <algorithm>
#include <map>
#include <utility>

namespace TQuadrosAnexo_ {

Decimal centavos(const Decimal& v)
{
    return v.rescaled(2, RoundingMode::HalfAwayFromZero);
}

Decimal dinheiro(const TField& f)
{
    return f.IsNull() ? Decimal() : f.AsDecimal();
}

// A value of gravaLinha in the column's own type; an empty value is 0 or "".
Variant convertido(const TColunaQuadro& c, const Variant& v)
{
    switch (c.tipo) {
    case TColunaQuadro::Tipo::Inteiro:
        return Variant(v.isNull() ? qint64(0) : v.toInt64());
    case TColunaQuadro::Tipo::Texto: {
        QString t = v.toString();
        if (c.tamanho > 0 && t.size() > c.tamanho)
            t.truncate(c.tamanho);
        return Variant(std::move(t));
    }
    case TColunaQuadro::Tipo::Dinheiro:
        return Variant(v.isNull() ? Decimal() : v.toDecimal(4));
    }
    return {};
}

bool ehFormula(const QString& filtro)
{
    return filtro.startsWith(QLatin1String("CALC"));
}

} // namespace TQuadrosAnexo_

struct TQuadrosAnexo::TQuadro {
    TLeiauteQuadro leiaute;
    std::vector<int> chave; // column positions of the key
    TClientDataSet cds;

    void cria()
    {
        cds.Close();
        cds.FieldDefs().Clear();
        for (const TColunaQuadro& c : leiaute.colunas) {
            switch (c.tipo) {
            case TColunaQuadro::Tipo::Inteiro:
                cds.FieldDefs().Add(c.nome, TFieldType::ftInteger);
                break;
            case TColunaQuadro::Tipo::Texto:
                cds.FieldDefs().Add(c.nome, TFieldType::ftString, c.tamanho);
                break;
            case TColunaQuadro::Tipo::Dinheiro:
                cds.FieldDefs().Add(c.nome, TFieldType::ftCurrency);
                break;
            }
        }
        cds.CreateDataSet();
        cds.EmptyDataSet();
        cds.setIndexFieldNames(leiaute.indice);
    }
};

TQuadrosAnexo::TQuadrosAnexo(std::vector<TLeiauteQuadro> leiautes)
{
    for (TLeiauteQuadro& l : leiautes) {
        auto q = std::make_unique<TQuadro>();
        q->leiaute = std::move(l);
        const QStringList chave = q->leiaute.chave.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& nome : chave)
            for (size_t i = 0; i < q->leiaute.colunas.size(); ++i)
                if (q->leiaute.colunas[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
                    q->chave.push_back(int(i));
        q->cds.setLogChanges(false);
        q->cds.setName(q->leiaute.nome());
        m_quadros.push_back(std::move(q));
    }
}

TQuadrosAnexo::~TQuadrosAnexo() = default;

TQuadrosAnexo::TQuadro* TQuadrosAnexo::busca(const QString& anexo, const QString& quadro)
{
    const QString a = anexo.toUpper();
    const QString q = quadro.toUpper();
    for (auto& t : m_quadros)
        if (t->leiaute.anexo == a && t->leiaute.quadro == q)
            return t.get();
    return nullptr;
}

void TQuadrosAnexo::criaDataSets(const QString& anexo)
{
    const QString a = anexo.toUpper();
    for (auto& t : m_quadros)
        if (t->leiaute.anexo == a && t->leiaute.desdeAno <= m_ano)
            t->cria();
}

TClientDataSet* TQuadrosAnexo::tabela(const QString& anexo, const QString& quadro)
{
    TQuadro* t = busca(anexo, quadro);
    return t ? &t->cds : nullptr;
}

std::vector<TClientDataSet*> TQuadrosAnexo::tabelas(const QString& anexo)
{
    const QString a = anexo.toUpper();
    std::vector<TClientDataSet*> r;
    for (auto& t : m_quadros)
        if (t->leiaute.anexo == a)
            r.push_back(&t->cds);
    return r;
}

void TQuadrosAnexo::gravaLinha(const QString& anexo, const QString& quadro, const std::vector<Variant>& valores)
{
    namespace L = TQuadrosAnexo_;
    TQuadro* t = busca(anexo, quadro);
    if (!t || !t->leiaute.gravavel || t->leiaute.desdeAno > m_ano)
        return;
    if (!t->cds.Active())
        t->cria();
    const auto& colunas = t->leiaute.colunas;
    std::vector<Variant> v(colunas.size());
    for (size_t i = 0; i < colunas.size(); ++i)
        v[i] = L::convertido(colunas[i], i < valores.size() ? valores[i] : Variant());

    QStringList nomes;
    std::vector<Variant> chave;
    for (int i : t->chave) {
        nomes << colunas[size_t(i)].nome;
        chave.push_back(v[size_t(i)]);
    }
    TClientDataSet& cds = t->cds;
    const bool achou = !chave.empty() && cds.Locate(nomes.join(QLatin1Char(';')), chave);
    if (achou)
        cds.Edit();
    else
        cds.Append();
    for (size_t i = 0; i < colunas.size(); ++i) {
        const TColunaQuadro& c = colunas[i];
        TField& f = cds.Fields()[int(i)];
        if (c.tipo == TColunaQuadro::Tipo::Dinheiro && c.soma)
            f.setAsCurrency(L::dinheiro(f) + v[i].decimalValue());
        else if (c.nome == QLatin1String("DESCRICAO") && achou && v[i].stringValue().isEmpty())
            continue;
        else
            f.setValue(v[i]);
    }
    cds.Post();
}

void TQuadrosAnexo::gravaLinhasFixas(const QString& anexo, const QString& quadro, std::span<const TLinhaFixa> linhas)
{
    TQuadro* t = busca(anexo, quadro);
    if (!t)
        return;
    for (const TLinhaFixa& l : linhas) {
        std::vector<Variant> v;
        for (const TColunaQuadro& c : t->leiaute.colunas) {
            if (c.nome == QLatin1String("LINHA"))
                v.emplace_back(l.linha);
            else if (c.nome == QLatin1String("GRUPO"))
                v.emplace_back(l.grupo);
            else if (c.nome == QLatin1String("DESCRICAO"))
                v.emplace_back(QString::fromUtf8(l.descricao));
            else if (c.nome == QLatin1String("FILTRO"))
                v.emplace_back(QString::fromUtf8(l.filtro));
            else
                v.emplace_back();
        }
        gravaLinha(anexo, quadro, v);
    }
}

Decimal TQuadrosAnexo::valorLinha(TClientDataSet& tabela, const QString& linha, const QString& coluna)
{
    if (!tabela.Active())
        return {};
    const qint64 n = Variant(linha).toInt64();
    if (!tabela.Locate(QStringLiteral("LINHA"), Variant(n)))
        return {};
    return TQuadrosAnexo_::centavos(TQuadrosAnexo_::dinheiro(tabela.FieldByName(coluna)));
}

void TQuadrosAnexo::gravaValorLinha(TClientDataSet& tabela, int linha, const Decimal& valor)
{
    if (!tabela.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))))
        return;
    tabela.Edit();
    tabela.FieldByName(QStringLiteral("VALOR")).setAsCurrency(valor);
    tabela.Post();
}

Decimal TQuadrosAnexo::somaLinhas(TDataSet* cursor, const QString& coluna, const QString& formula, bool mantemNegativo)
{
    if (!cursor || !cursor->Active())
        return {};
    const QString expressao = formula.section(QLatin1Char('_'), 1, 1);
    // Line number -> sign; a line named again takes its last sign.
    std::map<qint64, int> sinais;
    qint64 de = 0, ate = -1;
    bool intervalo = false;
    if (expressao.contains(QLatin1String("=>"))) {
        intervalo = true;
        de = Variant(expressao.section(QLatin1String("=>"), 0, 0)).toInt64();
        ate = Variant(expressao.section(QLatin1String("=>"), 1)).toInt64();
    } else if (expressao.contains(QLatin1Char('+')) || expressao.contains(QLatin1Char('-'))) {
        // A term before the first sign has none and adds nothing.
        int sinal = 0;
        QString numero;
        const auto fecha = [&] {
            if (!numero.trimmed().isEmpty())
                sinais[Variant(numero).toInt64()] = sinal;
        };
        for (const QChar ch : expressao) {
            if (ch == QLatin1Char('+') || ch == QLatin1Char('-')) {
                fecha();
                sinal = ch == QLatin1Char('+') ? 1 : -1;
                numero.clear();
            } else {
                numero += ch;
            }
        }
        fecha();
    }
    Decimal soma;
    if (intervalo || !sinais.empty()) {
        TField& fLinha = cursor->FieldByName(QStringLiteral("LINHA"));
        TField& fValor = cursor->FieldByName(coluna);
        for (cursor->First(); !cursor->Eof(); cursor->Next()) {
            const qint64 linha = fLinha.AsInteger();
            int sinal = 0;
            if (intervalo) {
                sinal = linha >= de && linha <= ate ? 1 : 0;
            } else {
                const auto it = sinais.find(linha);
                sinal = it == sinais.end() ? 0 : it->second;
            }
            if (sinal > 0)
                soma += TQuadrosAnexo_::dinheiro(fValor);
            else if (sinal < 0)
                soma -= TQuadrosAnexo_::dinheiro(fValor);
        }
    }
    soma = TQuadrosAnexo_::centavos(soma);
    if (soma.sign() < 0 && !mantemNegativo)
        return {};
    return soma;
}

void TQuadrosAnexo::preenche(TClientDataSet& tabela, TDataSet& resultado, const TPreenchimento& plano)
{
    namespace L = TQuadrosAnexo_;
    // The result is read once, in its order; the first row whose key begins
    // with a line's data key is the line's.
    std::vector<std::pair<QString, Decimal>> linhas;
    {
        TField& chave = resultado.FieldByName(plano.colunaChave);
        TField& valor = resultado.FieldByName(QStringLiteral("VALOR"));
        for (resultado.First(); !resultado.Eof(); resultado.Next())
            linhas.emplace_back(chave.AsString(), L::dinheiro(valor));
    }
    TField& filtro = tabela.FieldByName(QStringLiteral("FILTRO"));
    TField& valor = tabela.FieldByName(QStringLiteral("VALOR"));
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        QString chave = filtro.AsString().trimmed();
        if (chave.isEmpty() || L::ehFormula(chave))
            continue;
        if (plano.semPontos)
            chave.remove(QLatin1Char('.'));
        for (const auto& [k, v] : linhas) {
            if (!k.startsWith(chave))
                continue;
            tabela.Edit();
            const Decimal novo = plano.soma ? L::dinheiro(valor) + v : v;
            valor.setAsCurrency(plano.arredonda ? L::centavos(novo) : novo);
            tabela.Post();
            break;
        }
    }
}

void TQuadrosAnexo::calculaFormulas(TClientDataSet& tabela, const TPlanoFormulas& plano)
{
    namespace L = TQuadrosAnexo_;
    // A second cursor over the same rows: each formula reads what the step
    // has already written.
    TClientDataSet leitura;
    leitura.CloneCursor(tabela, true);
    TField& filtro = tabela.FieldByName(QStringLiteral("FILTRO"));
    TField* linha = tabela.FindField(QStringLiteral("LINHA"));
    const auto avalia = [&] {
        const QString formula = filtro.AsString();
        const bool negativo =
            plano.mantemNegativo
            || (linha
                && std::find(plano.negativoMantido.begin(), plano.negativoMantido.end(), linha->AsInteger())
                       != plano.negativoMantido.end());
        tabela.Edit();
        for (const QString& coluna : plano.colunas)
            tabela.FieldByName(coluna).setAsCurrency(somaLinhas(&leitura, coluna, formula, negativo));
        tabela.Post();
    };
    tabela.setFiltered(false);
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        if (L::ehFormula(filtro.AsString()))
            avalia();
    for (int linha : plano.reavaliadas)
        if (tabela.Locate(QStringLiteral("LINHA"), Variant(qint64(linha))) && L::ehFormula(filtro.AsString()))
            avalia();
    tabela.setFiltered(false);
    tabela.setFilter(QString());
    tabela.First();
}

void TQuadrosAnexo::limpa(const QString& anexo)
{
    for (TClientDataSet* t : tabelas(anexo)) {
        if (!t->Active())
            continue;
        t->setFiltered(false);
        t->setFilter(QString());
        t->First();
    }
}
