#pragma once
// The base of every layout year's generator data module, made of its parts
// (each a base of the next, in this order): calendar, the run's context, the
// client base, the earlier exercises, the court's tables, the checks, the
// procurement notices' submission control, the documents, the preparation
// steps, the trial balance, the identification and the revenue files. This
// part runs the run (confirmar's steps and the window's own controls) and
// keeps what the writers share that lives with them (the statements, the
// planning laws, the considerations). What differs between years comes in
// the profile; the year's module keeps its confirmar, its order of the
// preparation steps and its own rules.
#include "generators/common/modulo/TModuloCalendario.h"
#include "generators/common/modulo/TModuloContexto.h"
#include "generators/common/modulo/TModuloBaseCliente.h"
#include "generators/common/modulo/TModuloBasesAnteriores.h"
#include "generators/common/modulo/TModuloTabelasTribunal.h"
#include "generators/common/modulo/TModuloVerificacoes.h"
#include "generators/common/modulo/TModuloEdital.h"
#include "generators/common/modulo/TModuloDocumentos.h"
#include "generators/common/modulo/TModuloPreparacao.h"
#include "generators/common/modulo/TModuloBalancete.h"
#include "generators/common/modulo/TModuloIdentificacao.h"
#include "generators/common/modulo/TModuloReceitas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TdmLogErros;

class TModuloGerador : public TModuloReceitas {
public:
    explicit TModuloGerador(const TPerfilAno& perfil);

    // The writers the years share clear their datasets' filters and orders
    // at their file's end too.
    using TMotorGerador::Limpar_Filtros;

    // ---- set by the window before a run
    QString tipoDCASP;
    bool ApenasObras = false;
    QString nroSeqRemessaCadBas;
    QString linkEdital;
    // The window's error-log printing module, whose dataset every run empties.
    TdmLogErros* dmLogErros = nullptr;
    // The court's test environment: the switch and the identities it expects
    // in place of the client's, from GAVRO.INI [GERADOR_TESTE]. Only the
    // planning writers read them.
    bool VbGerarEmAmbienteTeste = false;
    QString VsCodigoMunicioParaTeste;
    QString VsCnpjMunicipioParaTeste;
    QString VsCpfParaTeste;
    QString VsCodOrgao1ParaTeste;
    QString VsTipoOrgao1ParaTeste;
    QString VsCodOrgao2ParaTeste;
    QString VsTipoOrgao2ParaTeste;
    QString VsCodUnidadeParaTeste;
    // The developer's copy of the run (the profile's modoDesenvolvedor and
    // the setting), read when the module is made.
    bool ModoDesenvolvedor = false;
    // GAVRO.INI [GERADOR] ModoDesenvolvedor.
    static bool Modo_Desenvolvedor_Configurado();

    // ---- the run
    // Its arguments as the window gives them.
    struct TArgumentosExecucao {
        int entidade = 0;
        bool controleNovo = false;
        QString ambiente;
        QString caminhoOriginal;
        int forcarTipoCadastro = 0;
    };
    // One run as every year's confirmar makes it, the differences in the
    // profile: the preparation, the validation (false, with ComponenteFocus
    // set, on a stop), the period, the pre-checks, the type's folders and
    // first steps, then its writers in one consistent view of the database.
    // True once the writers were reached (or the type's first step ended the
    // run); the audit log is on again at every way out. `escreve`, when
    // given, runs each row in place of its writer.
    bool Executar_Confirmar(const TArgumentosExecucao& a, const TEscreveLinha& escreve = {});
    // The profile's writer of the type's file `codigo` run as a run runs it
    // (its row's title the running writer's); false when it has none.
    bool Escrever_Arquivo(int tipo, const QString& codigo);
    // The window shows: the separator, the client record, the exercise, the
    // test environment off.
    void iniciaForm();
    // A change of the LRF combo: the client record read again; a warning
    // when it has no number of inhabitants.
    void mudaComboLRF();
    // The window's "Ambiente Teste" box: ticked, the test identities are read
    // and "AMBIENTE TESTE" shown; unticked, it is hidden and they stay.
    void ckAmbienteTesteClick(bool marcado);
    // The highest sequence of the basic registration (1 when none), proposed
    // by the window; empty, with a message, on an error.
    QString getSequencia_Cad_Basico();
    // The procurement-notice submission of the entity and number typed in the
    // window, in the submission control of the client base: whether it
    // exists, whether its row of `ambiente` (upper case) is there, whether
    // another submission names it as the one it rectifies. Nothing found for
    // an entity code that is no number.
    struct TRemessaEdital {
        bool existe = false;
        bool ambienteConfere = false;
        bool retificadora = false;
    };
    TRemessaEdital Consultar_Remessa_Edital(const QString& empresa, const QString& numero, const QString& ambiente);

    // The run's stop for a procurement type whose submission is no such
    // number: the warning, the focus on the sequence's edit, false. The
    // window asks it too before it looks the submission up.
    bool Verificar_Sequencia_Remessa(int tipo);

    // ---- the planning laws
    // The law lines of LPP and LDO from CdsAux: the law's number, date and
    // publication (in the columns named), each checked, and its amending law.
    struct TLinhasLei {
        const char* lei;
        const char* data;
        const char* publicacao;
        QString rotuloLei, rotuloData, rotuloPublicacao, conserto;
    };
    void Gravar_Linhas_Lei(const TLinhasLei& l);

    // ---- the considerations files (CONSID) of the packages
    // CONSID.CSV of the running writer's item: one line (by `linha`, none when it gives an
    // empty text) per row of GAVRO_CONSID.XML that `doPacote` takes, "99;"
    // when none; `preparar` runs once the document is loaded.
    void Gravar_Consideracoes(const std::function<bool(TClientDataSet&)>& doPacote,
                              const std::function<QString(TClientDataSet&)>& linha,
                              const std::function<void()>& preparar = {});

    // ---- the accounting statements, copied from the sheets the accounting
    // module stores (XMLFORFILES) when the statements are viewed
    // The stored sheet `nome` (listed in CdsAux) into `cds`; closed when none.
    void Carregar_XMLForFiles(const QString& nome, TClientDataSet& cds);
    // One record type of a statement: its sheet's index and the line(s) of
    // CdsAux1's current row; `preparar` runs once its sheet has rows.
    struct TRegistroDemonstracao {
        QString tipo;
        QString indice;
        std::function<void()> linha;
        std::function<void()> preparar = {};
    };
    // A statement file: its sheets' code and the texts of its missing-sheet
    // warnings.
    struct TDemonstracao {
        QString codigo;
        QString nome;
        QString descricao;
        QString resolver;
        std::vector<TRegistroDemonstracao> registros;
        // Missing sheets warned of as the year's rule says; off, a statement
        // or record type without its sheet goes without a word.
        bool avisos = true;
    };
    void Gravar_Demonstracao(const TDemonstracao& d);
    // Whether the line a statement writes now ends with CR LF: false only for
    // the last row of its last record type when the year's rule says so.
    bool PulaLinha = true;

protected:
    std::vector<TClientDataSet*> Datasets_Filtraveis() override;
    // The steps of Executar_Confirmar.
    void Iniciar_Confirmar(const TArgumentosExecucao& a);
    void Reiniciar_Execucao();
    bool Validar_Execucao(int& tipo, QString& municipio, QString& textoMes);
    // The entity's court code, in the form its lookup gives it, of digits
    // only; else the run stops, naming the entity, the code and where to
    // correct it.
    bool Verificar_Codigo_Sicom();
    // The texts typed in the window that the run writes (the procurement
    // link) hold only characters a court file can: else the run stops,
    // naming the field and the character, before a file or a control row
    // is written.
    bool Verificar_Textos_Digitados();
    void Definir_Periodo(int tipo, const QString& textoMes);
    bool Verificar_Antes_Da_Escrita(int tipo, const QString& textoMes);
    bool Preparar_Pastas_Tipo(int tipo);
    void Iniciar_Escrita(const QString& municipio);
    // Folder, package names and first steps of the type; false when the run
    // ends here (a basic registration whose submission does not exist).
    bool Preparar_Tipo(int tipo);
    // `escreve` runs a row in place of its writer (none: the row's writer).
    void Escrever_Consistente(int tipo, const TEscreveLinha& escreve = {});
    // A validation stop: the warning, the control to focus, false.
    bool Parar(const QString& mensagem, const QString& foco);
};
