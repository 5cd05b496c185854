#pragma once
// What the inbound item window ("Detalhes Item Entrada") and the inbound-note detail window
// call on each other. The detail window lists the note's items and runs the checks and the
// work around the save of each; the item window edits one item, the current row of the detail
// window's item query, and saves it by posting that query. Each side reaches the other only
// through these two classes, so either can be tried against a double of the other.
#include <functional>
#include <memory>
#include <string>

#include "frame/routines/LeiturasNota.h"
#include "platform/data/DBTables.h"

namespace vcl {
class TWinControl;
class TDBFieldBinding;
}

// The item window as the detail window sees it.
class IJanelaItemEntrada {
 public:
  virtual ~IJanelaItemEntrada() = default;

  // Opens the window modally on a new row of `itens` / on its current row; the window posts
  // the row when the clerk saves (the detail window's checks run in that post) and returns
  // when it is closed.
  virtual void NovoRegistro(data::TQuery& itens) = 0;
  virtual void AlteraRegistro(data::TQuery& itens) = 0;

  // The controls the detail window enables, colours or focuses.
  enum class Controle {
    Material,
    BotaoMaterial,
    Almoxarifado,
    BotaoAlmoxarifado,
    CodigoFornecedor,  // Edit1, the supplier's code of the item's material
    QuantidadeCompra,
    AliquotaIcms,
    ValorIcms,
    AliquotaIpi,
    ValorIpi,
    AliquotaPis,
    ValorPis,
    AliquotaCofins,
    ValorCofins,
    UfDesembaraco,
    ReducaoIcms,
    AliquotaInternaDifal,
    NotaRemessa,
    Intermediador,
    CodigoBem,
    BotaoBem,
    FormatoIcmsSt,
    BaseIcmsSt,
    AliquotaIcmsSt,
    ValorIcmsSt,
    QuantidadeCaixa,
    BaseCredito,  // the PIS/COFINS credit base and type
    TipoCredito,
  };
  // Null when the window has no such control.
  virtual vcl::TWinControl* Campo(Controle c) = 0;
  // The label that shows the description of the item's credit base (`tipo` false) or credit
  // type (`tipo` true); null when the window shows none.
  virtual vcl::TDBFieldBinding* DescricaoCredito(bool /*tipo*/) { return nullptr; }
  // Brings a page to the front: "Importação" with its sub-page "Declaração de Importação" or
  // "Valores", or "ICMS ST".
  virtual void MostraPagina(const std::string& pagina, const std::string& subPagina = "") = 0;

  // The window's state.
  virtual bool ClickAdiciona() const = 0;                        // adding a new item
  virtual int controle_patrimonial() const = 0;                  // 1: the item makes a fixed asset
  virtual std::string vOperacaoControlePatrimonial() const = 0;  // "A", "R" or "T"
  virtual int TipoIntermediador() const = 0;  // index of the intermediary kind chosen (0 first)
  virtual void SelecionaPrimeiroTipoDI() = 0;

  // Its routines around the save.
  virtual void DBEdit18Exit() = 0;  // the CFOP field left: credit base and type of the CFOP
  virtual bool validaSomaParcelaCIAPBem() = 0;  // shows its own message when false
  virtual void atualizaDadosBemPatrimonio() = 0;
  virtual void GerarBem() = 0;
  virtual void Valor_Unitario() = 0;  // the unit values from the note's totals
  virtual void verifica_situacao(const std::string& icms, const std::string& ipi,
                                 const std::string& pis) = 0;
  // The presumed-credit rate of the item `QueryItem` is positioned on, as a fraction of its
  // base; `Imposto` 3 PIS, 4 COFINS. 0 when none applies.
  virtual double BuscaAliquotaPisCofins(data::TDataSet& QueryItem, int Imposto) = 0;
  // The item's cost distribution while the window shows it (null or closed otherwise).
  virtual data::TQuery* Q_Objeto_Custo_Empenho() = 0;
  // The serial plates of an item shown again.
  virtual void ReabreSeriePlaca(double sequencialItem) = 0;
};

// The detail window as the item window sees it.
class IJanelaNotaEntradaItens {
 public:
  virtual ~IJanelaNotaEntradaItens() = default;
  // The note (the intake list's current row) and its items; the item window edits the current
  // row of the items.
  virtual data::TQuery& Nota() = 0;
  virtual data::TQuery& Itens() = 0;
  // The settings of the note's category the item window reads.
  virtual int solicita_boletim_ocorrencia() const = 0;
  virtual int Estoque() const = 0;
  virtual int vInformarQtdeAuxMovEstoque() const = 0;
  virtual int vRealizaApontamentoRetornoNotaRemessa() const = 0;
  // The note's discount field: enabled only while no item carries a discount of its own.
  virtual vcl::TWinControl* CampoDescontoNota() = 0;
  // The sum of the items' own discounts (without the item `item`, all for 0) plus `desconto`:
  // the note's discount field enabled only when it is 0, and with "S" also written into the
  // note's DESCONTOS.
  virtual void configurarCampoDesconto(const std::string& flag, double desconto, double item) = 0;
  // The checks the item window runs on its own before it saves.
  virtual void BeforePostItemEntrada() = 0;  // aborts on failure
  virtual bool Verifica_RateioItem() = 0;
  virtual std::string ValidaAlmoxarifado(double almoxarifado, double empresa, double material) = 0;
  // What the item window's show asks of the note: purchase orders it delivers, an occurrence
  // bulletin, and (when the stock quantity is typed) the bulletin's order items.
  virtual bool TemOrdensCompraEntregues() { return false; }
  virtual bool TemBoletimOcorrencia() { return false; }
  virtual bool TemItensPedidoBoletim() { return false; }
  virtual int FsolicitarBoletimOcorrencia() const { return 0; }
  // The note's totals to distribute, reopened by the item's save.
  virtual void ReabreTotalCusto() {}

  // Item save and recalculation speed: the pass over the note's items the detail window is
  // running (one item's save, or the recalculation of them all), whose note-wide reads the
  // item's routines share; null outside one.
  TLeiturasNota* LeiturasNota() const { return leiturasNota_; }

  // While the item window stores the item early, so that a side record can refer to it: the
  // item's checks run, all but those that wait for the side rows (the distribution total, the
  // CIAP instalments, the lots' total).
  bool GravacaoLateral() const { return gravacaoLateral_; }
  void SetGravacaoLateral(bool v) { gravacaoLateral_ = v; }

 private:
  friend class TPassagemItens;
  TLeiturasNota* leiturasNota_ = nullptr;
  bool gravacaoLateral_ = false;
};

// A pass over the note's items for as long as it lives; inside a running pass, that one goes on.
// `itensMudam`: the pass saves the items one by one (see TLeiturasNota).
class TPassagemItens {
 public:
  explicit TPassagemItens(IJanelaNotaEntradaItens& detalhe, bool itensMudam = false)
      : detalhe_(detalhe), propria_(detalhe.leiturasNota_ == nullptr), leituras_(itensMudam) {
    if (propria_) detalhe_.leiturasNota_ = &leituras_;
  }
  ~TPassagemItens() {
    if (propria_) detalhe_.leiturasNota_ = nullptr;
  }
  TPassagemItens(const TPassagemItens&) = delete;
  TPassagemItens& operator=(const TPassagemItens&) = delete;

 private:
  IJanelaNotaEntradaItens& detalhe_;
  bool propria_;
  TLeiturasNota leituras_;
};

// Makes the item window of a detail window; the detail window asks once, when it is created.
// Empty until the item window is registered: the items tab's "add" and "modify" stay disabled
// with a hint.
using TCriaJanelaItemEntrada =
    std::function<std::unique_ptr<IJanelaItemEntrada>(IJanelaNotaEntradaItens& detalhe)>;
void RegistraJanelaItemEntrada(TCriaJanelaItemEntrada cria);
const TCriaJanelaItemEntrada& CriadorJanelaItemEntrada();
