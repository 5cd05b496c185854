#pragma once
// The "Instruções" tab of the receivable title detail and the approval of manual titles: the
// title's recorded bank instructions (Q_Instrucao) with their checks, the buttons' enabling and
// the last-in, first-out removal of the instructions that update the title; and the toolbar
// button B_EnviarAprovacao with the situation panel of a manual title under approval.
//
// The detail window builds one on its tab sheet and hands it, through THospedeiroInstrucoes,
// the title row and what the tab asks of the window (its save, its title refresh, its header
// lock). The instruction dialogs are owned by the window.
#include <functional>
#include <string>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Receber_Novo_Detalhe_Instrucao;

// What the tab needs of the window that hosts it. Every callback may be left empty.
struct THospedeiroInstrucoes {
  // The title row the window edits (the receivables list's Q_Titulo_Receber).
  data::TDataSet* Titulo = nullptr;
  // The window is showing (the approval controls are hidden otherwise).
  std::function<bool()> Exibindo;
  // The receivables list is in consult mode.
  std::function<bool()> Consulta;
  // The window runs inside a return (titulo_devolucao): the title is not saved first.
  std::function<bool()> DentroDevolucao;
  // The window's save of the title row, without closing (the base Grava).
  std::function<void()> Grava;
  // The title-row refresh (AtualizaTituloReceber): the instruction dialog's commit hook.
  std::function<void()> AtualizaTitulo;
  // Discount and local company re-enabled by the instruction kinds "T" and "L".
  std::function<void()> ReavaliaTiposInstrucao;
  // The national currency symbols beside the values shown or hidden again.
  std::function<void()> MostraCifras;
  // An instruction left the title's updated value at 0 (gerou_abatimento_integral = 1).
  std::function<void()> GerouAbatimentoIntegral;
  // The header lock rule: true locks (billing lock), false unlocks (the insert rule).
  std::function<void(bool trava)> TravaCabecalho;
  // Stores the approval report of the title (the list's GeraRelatorio with the file on).
  std::function<void(rtl::TDateTime data, double chave)> GeraRelatorio;
  // The origin choice's index (0 is "Diversos"); without it the row's ORIGEM "D" counts.
  std::function<int()> IndiceOrigem;
};

class TAbaInstrucoesTituloReceber {
 public:
  // janela owns every control and the dialogs; aba is the tab sheet the list and its buttons
  // go on; barra the toolbar that gets B_EnviarAprovacao; painel where pnlSituacaoAprovacao
  // goes (the header).
  TAbaInstrucoesTituloReceber(vcl::TForm* janela, vcl::TWinControl* aba, vcl::TToolBar* barra,
                              vcl::TWinControl* painel, THospedeiroInstrucoes hospedeiro);
  TAbaInstrucoesTituloReceber(const TAbaInstrucoesTituloReceber&) = delete;
  TAbaInstrucoesTituloReceber& operator=(const TAbaInstrucoesTituloReceber&) = delete;

  data::TQuery* Q_Instrucao;
  data::TUpdateSQL* Upd_Instrucao;
  data::TDataSource* DS_Instrucao;
  vcl::TDBGrid* DBGrid_Instrucao;
  vcl::TSpeedButton* b_add_instrucao;  // "Adiciona"
  vcl::TSpeedButton* b_mod_Instrucao;  // "Modifica"
  vcl::TSpeedButton* b_del_instrucao;  // "Exclui"
  vcl::TPopupMenu* PopupMenu_Instrucao;
  vcl::TMenuItem* Adiciona_Instrucao;  // Ins
  vcl::TMenuItem* Exclui_Instrucao;    // Ctrl+Del
  vcl::TSpeedButton* B_EnviarAprovacao;
  vcl::TPanel* pnlSituacaoAprovacao;
  vcl::TLabel* lblAprovacao;                          // "Aprovação" / "Reprovação"
  vcl::TLabel* lblSituacaoAprovacao;                  // the situation's description
  TF_Titulo_Receber_Novo_Detalhe_Instrucao* Detalhe;  // the instruction line dialog

  // Reopens the list on the title row's CHAVE (every show of the title).
  void AbreInstrucoes();
  // Shows or hides the approval controls and paints them (show and every origin change).
  void AtualizaAprovacao();
  // Whether the title has an instruction whose catalogue CAMPO_MODIFICACAO is `tipo`.
  static bool ExisteInstrucao(data::TDatabase& db, double chave, const std::string& tipo);

  void b_add_instrucaoClick(vcl::TObject* Sender);
  void b_mod_InstrucaoClick(vcl::TObject* Sender);
  void b_del_instrucaoClick(vcl::TObject* Sender);
  void DBGrid_InstrucaoDblClick(vcl::TObject* Sender);
  void B_EnviarAprovacaoClick(vcl::TObject* Sender);

  void Q_InstrucaoAfterInsert(data::TDataSet& DataSet);
  void Q_InstrucaoBeforePost(data::TDataSet& DataSet);
  void Q_InstrucaoAfterPost(data::TDataSet& DataSet);
  void Q_InstrucaoBeforeDelete(data::TDataSet& DataSet);
  void Q_InstrucaoAfterScroll(data::TDataSet& DataSet);

 private:
  void HabilitaBotoes();
  // The title row saved when changed (not inside a return) and put back in edit state.
  void GravaTituloAlterado();
  void EditaTitulo();
  void DefineGancho();
  void PintaSituacao(const std::string& situacao);
  std::string Situacao() const;
  void Chama(const std::function<void()>& f) const {
    if (f) f();
  }

  vcl::TForm* janela_;
  THospedeiroInstrucoes h_;
  int aprovacaoPagamento_ = 0;  // the configuration's aprovacao_pagamento, read on open
};
