/*
 * Stands in for a generator window without creating a widget. A test fills the choices with one of
 * the Escolhas methods, passes the result of tela() to the engine, and then reads the plain fields
 * the engine wrote through the control interfaces. The TTela holds addresses of this object's
 * members, so the object has to stay in place and outlive every TTela taken from it.
 */
#pragma once
// In-memory controls for the engine's tests: each keeps what the verbs did to
// it, so a test reads the state a user would see.
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/motor/TTela.h"

#include <QStringList>
#include <vector>

namespace TelaGravador_ {

struct Rotulo : IRotuloTela {
    QString texto;
    bool visivel = true;
    void definirTexto(const QString& t) override { texto = t; }
    void definirVisivel(bool v) override { visivel = v; }
};

struct Combo : IComboTela {
    QStringList itens;
    int selecionado = -1;
    void inserirItem(const QString& t) override { itens << t; }
    void limparItens() override { itens.clear(); selecionado = -1; }
    // An index outside the list selects nothing: with five items, 4 is kept and 5 becomes -1.
    // Items therefore have to be inserted before one is selected.
    void selecionar(int i) override { selecionado = (i >= 0 && i < itens.size()) ? i : -1; }
    QString texto() const override { return selecionado >= 0 ? itens[selecionado] : QString(); }
    int indice() const override { return selecionado; }
};

struct Botao : IBotaoTela {
    QString texto;
    bool ativo = true;
    void definirTexto(const QString& t) override { texto = t; }
    void definirAtivo(bool a) override { ativo = a; }
};

struct CheckList : ICheckListTela {
    QStringList itens;
    std::vector<bool> marcados;
    // No override: this is how a test fills the list. Text and mark are appended together, so one
    // index is good for both containers.
    void adicionar(const QString& t, bool m) { itens << t; marcados.push_back(m); }
    int contagem() const override { return int(itens.size()); }
    QString textoItem(int i) const override { return itens[i]; }
    bool itemMarcado(int i) const override { return marcados[size_t(i)]; }
};

struct CheckBox : ICheckBoxTela {
    bool estado = false;
    bool marcado() const override { return estado; }
};

struct Edit : IEditTela {
    QString valor;
    QString texto() const override { return valor; }
};

struct Memo : IMemoTela {
    QStringList linhas;
    void inserirLinha(const QString& l) override { linhas << l; }
    void limpar() override { linhas.clear(); }
};

struct Barra : IBarraProgressoTela {
    int f = 0, t = 0;
    int feitas() const override { return f; }
    int total() const override { return t; }
    void definirFeitas(int v) override { f = v; }
    void definirTotal(int v) override { t = v; }
};

struct Lista : IListaArquivosTela {
    struct Linha {
        QString legenda;
        QStringList subItens;
        // Stays -1 until definirImagem is called, which lets a test tell a line without an image
        // from one with image 0.
        int imagem = -1;
    };
    std::vector<Linha> linhas;
    // Returns the position of the new line, the index that adicionarSubItem and definirImagem
    // expect. Those two do not check it, so an index from before limpar() must not be used again.
    int adicionarLinha(const QString& l) override { linhas.push_back({l, {}, -1}); return int(linhas.size()) - 1; }
    void adicionarSubItem(int i, const QString& t) override { linhas[size_t(i)].subItens << t; }
    void definirImagem(int i, int img) override { linhas[size_t(i)].imagem = img; }
    void mostrarUltima() override {}
    void limpar() override { linhas.clear(); }
};

} // namespace TelaGravador_

// The twenty controls of a generator window, wired into a TTela.
struct TelaGravador {
    TelaGravador_::Rotulo lblErros, lblAmbTeste, lblArqAtual, lblRegAtual;
    TelaGravador_::Combo comboXML, comboTIPO, comboMUN, comboLRF, comboMES;
    TelaGravador_::Barra progTotal, progParcial;
    TelaGravador_::Lista LstArqs;
    TelaGravador_::CheckList checkTXT;
    TelaGravador_::CheckBox chkRemoverArq, chLicitacao;
    TelaGravador_::Edit edPasta;
    TelaGravador_::Botao btnConfirma, btnFechar;
    TelaGravador_::Memo Memo1;

    // The choices a user leaves for a monthly package of May of the demo's and
    // the fixtures' municipality: the profile's generation types with `tipo`
    // chosen, its court code, the months January to May with May chosen, the
    // folder.
    void EscolhasDeMaio(const TPerfilAno& perfil, int tipo, const QString& pasta)
    {
        // Items are appended to what the combos already hold, so these choices belong on a fresh
        // object; a second call would double the lists.
        for (const TTipoGeracaoAno& t : perfil.tipos)
            comboTIPO.inserirItem(t.nome);
        // `tipo` is the position in perfil.tipos, because the items were inserted in that order.
        comboTIPO.selecionar(tipo);
        comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO"})
            comboMES.inserirItem(QString::fromUtf8(m));
        // Position 4 is the fifth item, "05 - MAIO".
        comboMES.selecionar(4);
        edPasta.valor = pasta;
    }
    // The same choices for the month `mes` (1 to 12) of the twelve.
    void EscolhasDoMes(const TPerfilAno& perfil, int tipo, const QString& pasta, int mes)
    {
        for (const TTipoGeracaoAno& t : perfil.tipos)
            comboTIPO.inserirItem(t.nome);
        comboTIPO.selecionar(tipo);
        comboMUN.inserirItem(QStringLiteral("1338 - ABADIA DOS DOURADOS"));
        comboMUN.selecionar(0);
        for (const char* m : {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO",
                              "07 - JULHO", "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO",
                              "12 - DEZEMBRO"})
            comboMES.inserirItem(QString::fromUtf8(m));
        // Months count from 1 and positions from 0: 12 selects position 11. A `mes` of 0 or 13
        // falls outside the list and leaves no month selected.
        comboMES.selecionar(mes - 1);
        edPasta.valor = pasta;
    }

    // Each call builds a new TTela over the same controls, so what one run wrote is still there
    // for the next unless something clears it.
    TTela tela() 
    {
        TTela t;
        t.lblErros = &lblErros;
        t.lblAmbTeste = &lblAmbTeste;
        t.comboXML = &comboXML;
        t.progTotal = &progTotal;
        t.progParcial = &progParcial;
        t.LstArqs = &LstArqs;
        t.lblArqAtual = &lblArqAtual;
        t.lblRegAtual = &lblRegAtual;
        t.checkTXT = &checkTXT;
        t.chkRemoverArq = &chkRemoverArq;
        t.comboTIPO = &comboTIPO;
        t.comboMUN = &comboMUN;
        t.edPasta = &edPasta;
        t.comboLRF = &comboLRF;
        t.comboMES = &comboMES;
        t.btnConfirma = &btnConfirma;
        t.btnFechar = &btnFechar;
        t.Memo1 = &Memo1;
        t.chLicitacao = &chLicitacao;
        return t;
    }
};
