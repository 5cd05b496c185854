#pragma once
// A double of the inbound item window: a small form with the controls the detail window
// enables and focuses, opened modally (the scripted responder's step "F_Nota_Entrada_Detalhe_
// Item_Novo" plays the clerk: it writes the item's fields as the window's edits would and
// clicks "Gravar"), which saves the item as the item window does: the post and the apply in
// one transaction, rolled back and left in edit when a check refuses. It records what the
// detail window asked of it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "inbound/JanelaItemNotaEntrada.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Vcl.h"

class TJanelaItemDupla : public vcl::TForm, public IJanelaItemEntrada {
  VCL_CLASS(TJanelaItemDupla, vcl::TForm)
 public:
  explicit TJanelaItemDupla(IJanelaNotaEntradaItens& detalhe)
      : vcl::TForm(nullptr), detalhe_(detalhe) {
    SetName("F_Nota_Entrada_Detalhe_Item_Novo");
    SetCaption("Detalhes Item Entrada");
    SetClientWidth(640);
    SetClientHeight(400);
    // Each control bound to the item's field it edits in the item window.
    fonte_ = new data::TDataSource();
    fonte_->SetDataSet(&detalhe.Itens());
    static const std::map<Controle, const char*> ligados = {
        {Controle::Material, "CODIGO_MATERIAL"},
        {Controle::Almoxarifado, "CODIGO_ALMOXARIFADO"},
        {Controle::QuantidadeCompra, "QUANTIDADE_UND"},
        {Controle::AliquotaIcms, "ICMS"},
        {Controle::ValorIcms, "VALOR_ICMS_NFE"},
        {Controle::AliquotaIpi, "IPI"},
        {Controle::ValorIpi, "VALOR_IPI_NFE"},
        {Controle::AliquotaPis, "ALIQUOTA_PERCENTUAL_PIS"},
        {Controle::ValorPis, "VALOR_PIS_NFE"},
        {Controle::AliquotaCofins, "ALIQUOTA_PERCENTUAL_COFINS"},
        {Controle::ValorCofins, "VALOR_COFINS_NFE"},
        {Controle::UfDesembaraco, "UF_DESEMBARACO"},
        {Controle::ReducaoIcms, "REDUCAO_ICMS"},
        {Controle::AliquotaInternaDifal, "ALIQUOTA_ICMS_INTERNO"},
        {Controle::NotaRemessa, "SEQUENCIAL_NOTA_SAIDA"},
        {Controle::FormatoIcmsSt, "FORMATO_ICMS_ST_RETIDO"},
        {Controle::BaseIcmsSt, "BASE_CALCULO_ICMS_ST"},
        {Controle::AliquotaIcmsSt, "ALIQUOTA_ICMS_ST"},
        {Controle::ValorIcmsSt, "VALOR_ICMS_ST"},
        {Controle::QuantidadeCaixa, "QUANTIDADE_CAIXA"},
        {Controle::BaseCredito, "CODIGO_BASE_CREDITO"},
        {Controle::TipoCredito, "CODIGO_TIPO_CREDITO"},
    };
    int y = 8;
    for (int c = 0; c <= static_cast<int>(Controle::TipoCredito); ++c) {
      auto* e = new vcl::TDBEdit(this);
      e->SetName("Campo" + std::to_string(c));
      e->SetParent(this);
      e->SetBounds(8 + (c % 4) * 150, y, 140, 22);
      if (c % 4 == 3) y += 26;
      auto l = ligados.find(static_cast<Controle>(c));
      if (l != ligados.end()) {
        e->SetDataSource(fonte_);
        e->SetDataField(l->second);
      }
      campos_[static_cast<Controle>(c)] = e;
    }
    Gravar = new vcl::TButton(this);
    Gravar->SetName("B_Grava");
    Gravar->SetParent(this);
    Gravar->SetCaption("Gravar");
    Gravar->SetBounds(8, 360, 90, 26);
    Gravar->OnClick = [this](vcl::TObject*) { Grava(); };
  }

  // ---- what the detail window calls
  void NovoRegistro(data::TQuery& itens) override {
    itens_ = &itens;
    ClickAdicionaValor = true;
    itens.Append();
    Abre();
    ClickAdicionaValor = false;
  }
  void AlteraRegistro(data::TQuery& itens) override {
    itens_ = &itens;
    itens.Edit();
    Abre();
  }
  vcl::TWinControl* Campo(Controle c) override { return campos_.at(c); }
  void MostraPagina(const std::string& pagina, const std::string& subPagina) override {
    Paginas.push_back(subPagina.empty() ? pagina : pagina + "/" + subPagina);
  }
  bool ClickAdiciona() const override { return ClickAdicionaValor; }
  int controle_patrimonial() const override { return ControlePatrimonial; }
  std::string vOperacaoControlePatrimonial() const override { return OperacaoPatrimonial; }
  int TipoIntermediador() const override { return Intermediador; }
  void SelecionaPrimeiroTipoDI() override { Chamadas.push_back("SelecionaPrimeiroTipoDI"); }
  void DBEdit18Exit() override { Chamadas.push_back("DBEdit18Exit"); }
  bool validaSomaParcelaCIAPBem() override { return true; }
  // The asset rows an item makes: one row hanging on the item, written in the item's save.
  void atualizaDadosBemPatrimonio() override { Chamadas.push_back("atualizaDadosBemPatrimonio"); }
  void GerarBem() override {
    Chamadas.push_back("GerarBem");
    if (ControlePatrimonial != 1) return;
    data::TQuery q(&Database1());
    q.SetSQLText(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA)"
        " VALUES (:I, :I)");
    q.ParamByName("I")->SetValue(itens_->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
    q.ExecSQL();
  }
  void Valor_Unitario() override { Chamadas.push_back("Valor_Unitario"); }
  void verifica_situacao(const std::string&, const std::string&, const std::string&) override {
    Chamadas.push_back("verifica_situacao");
  }
  double BuscaAliquotaPisCofins(data::TDataSet&, int) override { return 0; }
  data::TQuery* Q_Objeto_Custo_Empenho() override { return nullptr; }
  void ReabreSeriePlaca(double) override { Chamadas.push_back("ReabreSeriePlaca"); }

  // ---- the item window's save: post and apply in one transaction
  void Grava() {
    data::TDatabase& db = *itens_->Database();
    db.StartTransaction();
    try {
      itens_->Post();
      itens_->ApplyUpdates();
      db.Commit();
      itens_->CommitUpdates();
      Gravado = true;
      SetModalResult(vcl::mrOk);
    } catch (const rtl::EAbort&) {
      Foco();
      db.Rollback();
      RecusadoEmEdicao = itens_->State() == data::dsEdit || itens_->State() == data::dsInsert;
      if (!RecusadoEmEdicao) Altera();
    } catch (const std::exception& e) {
      Foco();
      db.Rollback();
      Erros.push_back(e.what());
      if (!(itens_->State() == data::dsEdit || itens_->State() == data::dsInsert)) Altera();
      RecusadoEmEdicao = true;
    }
  }

  ~TJanelaItemDupla() override { delete fonte_; }
  IJanelaNotaEntradaItens& Detalhe() { return detalhe_; }
  data::TQuery& Itens() { return *itens_; }
  // The control that had the focus when the window was left (null: none of the doubles').
  vcl::TWinControl* Focado() const { return focado_; }
  Controle QualFocado() const {
    for (const auto& [c, e] : campos_)
      if (e == focado_) return c;
    return Controle::Material;
  }

  vcl::TButton* Gravar;
  bool ClickAdicionaValor = false;
  int ControlePatrimonial = 0;
  std::string OperacaoPatrimonial;
  int Intermediador = 0;
  bool Gravado = false;
  bool RecusadoEmEdicao = false;
  std::vector<std::string> Chamadas, Paginas, Erros;

 private:
  void Foco() {
    focado_ = nullptr;
    for (const auto& [c, e] : campos_)
      if (e->Focused()) focado_ = e;
  }
  void Abre() {
    Gravado = RecusadoEmEdicao = false;
    focado_ = nullptr;
    ShowModal();
    // Closed without saving: the row goes as the clerk left it.
    if (itens_->State() == data::dsEdit || itens_->State() == data::dsInsert) itens_->Cancel();
  }
  void Altera() {
    if (itens_->State() == data::dsBrowse) itens_->Edit();
  }

  IJanelaNotaEntradaItens& detalhe_;
  data::TQuery* itens_ = nullptr;
  data::TDataSource* fonte_ = nullptr;
  std::map<Controle, vcl::TDBEdit*> campos_;
  vcl::TWinControl* focado_ = nullptr;
};
