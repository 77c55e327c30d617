#pragma once
// The statement lines of the annexes from 2021 on. Every quadro is an
// in-memory table of lines; its columns, key, order and which amounts a
// second write adds rather than replaces are the exercise's data, handed in
// as layouts. Amounts are exact (4 decimals); every value read from a result
// or a line and every formula result is brought to cents once, halves away
// from zero.
#include "platform/base/Variant.h"
#include "platform/dataset/TClientDataSet.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TDataSet;

struct TColunaQuadro {
    enum class Tipo { Inteiro, Texto, Dinheiro };
    QString nome;
    Tipo tipo = Tipo::Dinheiro;
    int tamanho = 0; // texts
    // Amounts: a second write of the line adds to what it holds; otherwise
    // it replaces it.
    bool soma = false;
};

struct TLeiauteQuadro {
    QString anexo;  // "II" ... "VIII"
    QString quadro; // "I" ... "IX", "II_A"
    // In table order, which is also the order of gravaLinha's values.
    std::vector<TColunaQuadro> colunas;
    // The columns a line is found by ("LINHA", "CATEC",
    // "ORDEM;FUNCAO;SUBFUNCAO;GRUPO;PROGRAMA") and the order lines are kept,
    // found and printed in.
    QString chave;
    QString indice;
    // false: gravaLinha leaves the quadro alone.
    bool gravavel = true;
    // The quadro exists (is created and written) only from this exercise on.
    int desdeAno = 0;

    QString nome() const { return QStringLiteral("cdsAnexo") + anexo + QStringLiteral("_Quadro") + quadro; }
};

// The fill step of a quadro: each line whose FILTRO is a data key takes the
// VALOR of the first result row (in the result's order) whose key column
// begins with it.
struct TPreenchimento {
    QString colunaChave = QStringLiteral("CODRE");
    bool semPontos = true; // the data key loses its dots first
    bool soma = true;      // VALOR + result; otherwise the result replaces it
    bool arredonda = true; // the line's new value in cents; otherwise as read
};

// The formula step of a quadro: every line whose FILTRO begins with "CALC",
// in the table's order, each column in turn, then the lines named in
// `reavaliadas` once more, in that order, so that a total sees a subtotal
// written below it.
struct TPlanoFormulas {
    QStringList colunas = {QStringLiteral("VALOR")};
    bool mantemNegativo = false;
    std::vector<int> reavaliadas;
    // Lines that keep a negative result when the quadro's others do not.
    std::vector<int> negativoMantido = {};
};

// A fixed line of a LINHA-keyed quadro: its amounts start at 0.
struct TLinhaFixa {
    int linha;
    int grupo;
    const char* descricao; // UTF-8
    const char* filtro;
};

class TQuadrosAnexo {
public:
    explicit TQuadrosAnexo(std::vector<TLeiauteQuadro> leiautes);
    ~TQuadrosAnexo();
    TQuadrosAnexo(const TQuadrosAnexo&) = delete;
    TQuadrosAnexo& operator=(const TQuadrosAnexo&) = delete;

    // The exercise of the open database: quadros with `desdeAno` above it are
    // neither created nor written.
    void setExercicio(int ano) { m_ano = ano; }
    int exercicio() const { return m_ano; }

    // Rebuilds the annex's tables, empty; codes in any case. An unknown
    // annex creates nothing.
    void criaDataSets(const QString& anexo);

    // The table of the quadro whatever its state; nullptr when the year's
    // layouts have none. Codes in any case.
    TClientDataSet* tabela(const QString& anexo, const QString& quadro);
    // The annex's tables in layout order.
    std::vector<TClientDataSet*> tabelas(const QString& anexo);

    // Finds the line by its key or appends it, then stores the values in
    // column order: key and plain columns replaced, DESCRICAO only when the
    // value is not empty, amounts added or replaced by the layout. Values the
    // list does not reach count as empty (0, ""). Unknown or unwritable
    // quadros: nothing.
    void gravaLinha(const QString& anexo, const QString& quadro, const std::vector<Variant>& valores);

    // Each line through gravaLinha: LINHA, GRUPO, DESCRICAO and FILTRO from
    // the line, every amount 0.
    void gravaLinhasFixas(const QString& anexo, const QString& quadro, std::span<const TLinhaFixa> linhas);

    // The column of line `linha` of a LINHA-keyed table, in cents; 0 when the
    // line does not exist. Leaves the table on the line found.
    static Decimal valorLinha(TClientDataSet& tabela, const QString& linha, const QString& coluna);
    // Stores `valor` as the VALOR of line `linha`, as given; nothing when the
    // line does not exist.
    static void gravaValorLinha(TClientDataSet& tabela, int linha, const Decimal& valor);

    // A line formula over the rows of `cursor`: "CALC_a=>b" sums lines a to
    // b, "CALC_+a-b+c" adds and subtracts each line named (a line named twice
    // takes its last sign). Rounded once to cents; a negative result is 0
    // unless `mantemNegativo`. No cursor: 0.
    static Decimal somaLinhas(TDataSet* cursor, const QString& coluna, const QString& formula, bool mantemNegativo);

    // The fill step over the rows of `resultado`.
    static void preenche(TClientDataSet& tabela, TDataSet& resultado, const TPreenchimento& plano);

    // The formula step; the formulas read the values the step has already
    // written.
    static void calculaFormulas(TClientDataSet& tabela, const TPlanoFormulas& plano);

    // After an annex's branch, whatever happened in it: every open table of
    // the annex unfiltered and on its first line.
    void limpa(const QString& anexo);

private:
    struct TQuadro;
    TQuadro* busca(const QString& anexo, const QString& quadro);
    std::vector<std::unique_ptr<TQuadro>> m_quadros;
    int m_ano = 0;
};
