#pragma once
// The filling scheme shared by the SIACE/LRF files that have a TIPO, driven
// by one file's tables: its TIPO codes with the statement column each takes,
// the field each classification code (CAMPO) names, the clean-up rules and
// the record layout.
#include "lrf/TTabelaSIACE.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class TEsquemaSIACE {
public:
    struct Tipo {
        QString codigo;
        QString coluna;
        bool soJaneiro = false; // the row is created only for month "01"
    };
    enum class Limpeza { Nenhuma, Tipo1, Tipo1e3 };
    // One field of the record layout.
    struct Item {
        enum class Tipo { Mes, TipoReg, Valor, Fixo, Zero } tipo;
        QString campo;     // Valor: the value field; Fixo: the text
        int largura = 2;   // Mes, TipoReg, Fixo
    };
    // A month's statement: per CAMPO the value of each column.
    using Resultado = std::map<int, std::map<QString, Decimal>>;

    QString nome;
    std::vector<Tipo> tipos;
    std::map<int, QString> campos;
    Limpeza limpeza = Limpeza::Nenhuma;
    std::vector<Item> layout;
    bool pontoFinal = false;

    // Steps 1 to 3: the month's rows and the statement's values in them.
    void preencheMes(TTabelaSIACE& tabela, const QString& mes, const Resultado& resultado) const;
    // Step 1 alone: the month's rows, one per TIPO.
    void criaLinhas(TTabelaSIACE& tabela, const QString& mes) const;
    // Step 3 alone: each TIPO's column into the rows of the month that exist.
    void distribuiMes(TTabelaSIACE& tabela, const QString& mes, const Resultado& resultado) const;
    // Step 4.
    void limpa(TTabelaSIACE& tabela) const;
    // One line of a work row (not yet joined to the file).
    QString linha(const TTabelaSIACE::Chave& chave, const TTabelaSIACE::Registro& registro) const;

    static Item mes() { return {Item::Tipo::Mes, {}, 2}; }
    static Item tipo() { return {Item::Tipo::TipoReg, {}, 2}; }
    static Item valor(const char* campo) { return {Item::Tipo::Valor, QString::fromUtf8(campo), 16}; }
    static Item fixo(const char* texto, int largura) { return {Item::Tipo::Fixo, QString::fromUtf8(texto), largura}; }
    static Item zero() { return {Item::Tipo::Zero, {}, 16}; }
};
