// The load billing detail: saving, closing and reopening the load for billing.
#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

// ------------------------------------------------------------------ save

void TF_Faturamento_Detalhe_Romaneio::ConfereMonitoramento() {
  if (Parametro("LAYOUT_INTEGRACAO") != "T") return;
  rtl::Variant rota = BuscaValor("ZELTA_VEN.ROMANEIO", "POLYLINE_ROTEIRIZADOR",
                                 "SEQUENCIAL_ROMANEIO", rtl::Variant(Romaneio_()));
  if (rota.IsNull() || rota.AsString().empty()) return;
  if (Campo("SEQUENCIAL_TRANSPORTADORA")->IsNull())
    Para({tmAviso, "",
          "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento "
          "de Viagens Trafegus!"});
  if (Campo("CODIGO_MOTORISTA")->IsNull())
    Para({tmAviso, "",
          "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
          "Viagens Trafegus!"});
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  ConfereMonitoramento();
  const std::string modalidade = std::to_string(vCodigoModalidadeFrete);
  if (Parametro("VALIDAR_TIPO_FRETE_ROMANEIO") == "1" &&
      (modalidade[0] == '0' || modalidade[0] == '3'))
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
      if (Numero(Campo(c)) == 0)
        Para({tmAviso, "Atenção",
              "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, "
              "os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!"});
  Faturamento().DefineGravaRomaneio(true);
  if (Q_Certificado->Active() && Q_Certificado->Editing()) {
    if (rtl::Trim(TextoDe(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL"))).empty())
      Q_Certificado->Cancel();
    else
      Q_Certificado->Post();
  }
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == TabPedidoSemLeitor && Q_Item_Pedido->Active() && Q_Item_Pedido->Editing())
    Q_Item_Pedido->Post();
  if (pagina == TabPedidoSemLeitorLurvane && TabPedidoSemLeitorLurvane->TabVisible()) {
    if (Q_ItensSemLeitorLurvane->Editing()) Q_ItensSemLeitorLurvane->Post();
    AtualizaItensSemLeitorLurvane();
  }
  TDetailGridComum::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::Grava() {
  ExecutaOnExit();
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    GravaRomaneioLinha();
    if (OnCommit) OnCommit(false);
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    if (!Romaneio().Editing()) Romaneio().Edit();
    throw;
  }
  Romaneio().CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioLinha() {
  data::TQuery& r = Romaneio();
  if (r.Editing()) r.Post();
  if (!r.UpdatesPending()) return;
  // The columns the list's update object writes; only those this window changed are written,
  // each on condition that it still holds what the window read.
  static const std::regex coluna(R"((\w+)\s*=\s*:(\w+))");
  const std::string sql = Faturamento().SqlGravaRomaneio();
  std::string set, where;
  std::vector<std::pair<std::string, rtl::Variant>> binds;
  for (auto it = std::sregex_iterator(sql.begin(), sql.end(), coluna); it != std::sregex_iterator();
       ++it) {
    const std::string nome = (*it)[1];
    if (nome == "SEQUENCIAL_ROMANEIO") continue;
    data::TField* f = r.FindField(nome);
    if (!f || f->Value() == f->OldValue()) continue;
    const std::string n = std::to_string(binds.size());
    set += (set.empty() ? "" : ", ") + nome + " = :V" + n;
    binds.emplace_back("V" + n, f->Value());
    // The load's freight total is also written by the freight packages the window runs.
    if (nome == "VALOR_FRETE") continue;
    if (f->OldValue().IsNull()) {
      where += " AND " + nome + " IS NULL";
    } else {
      where += " AND " + nome + " = :O" + n;
      binds.emplace_back("O" + n, f->OldValue());
    }
  }
  if (set.empty()) return;
  data::TQuery upd(&Database1());
  upd.SetSQLText("UPDATE ZELTA_VEN.ROMANEIO SET " + set + " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO" +
                 where);
  for (auto& [nome, valor] : binds) upd.ParamByName(nome)->SetValue(valor);
  upd.ParamByName("ROMANEIO")->SetAsInteger(Romaneio_());
  upd.ExecSQL();
  if (upd.RowsAffected() == 0)
    throw rtl::Exception(
        "Atenção! Este romaneio foi alterado por outro usuário enquanto esta janela estava "
        "aberta. Nada foi gravado: feche a janela e abra o romaneio novamente.");
}

// ------------------------------------------------------------------ closing and reopening

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*) {
  Faturamento().DefineGravaRomaneio(true);
  if (btnEncerrar->Caption() == kFechar)
    Encerra();
  else
    Reabre();
  AplicaAparenciaEncerrado();
  AtualizaEdicaoItens();
}

void TF_Faturamento_Detalhe_Romaneio::Encerra() {
  IFaturamentoDoDetalhe& fat = Faturamento();
  if (!Confirma("Deseja fechar o Romaneio? ")) return;
  if (DBEdit6->Focused() && cxDBTimeEdit1->CanFocus()) cxDBTimeEdit1->SetFocus();
  if (rtl::Trim(TextoDe(Campo("NUMERO_LACRE"))).empty())
    Para({tmErro, "", "Atenção! É necessário informar o número do lacre!"});
  ConfereMonitoramento();
  vCodigoModalidadeFrete = static_cast<int>(Numero(Campo("CODIGO_MODALIDADE_FRETE")));
  fat.DefineFrete(fat.Parametros()->Active() && !fat.Parametros()->IsEmpty() &&
                  ParametroFaturamento(fat, "FECHAMENTO_FRETE_FATURAMENTO") == "1" &&
                  (vCodigoModalidadeFrete == 0 ||
                   (vCodigoModalidadeFrete == 3 && fat.CobraFreteDoCliente(Romaneio_()))));
  HabilitaBotoesFrete();
  if (fat.GravaRomaneio() && fat.Frete() && Campo("DATA_FECHAMENTO_FRETE")->IsNull())
    Para({tmAviso, "",
          "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do "
          "lacre!"});
  if (Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();

  // Everything of the close in one transaction: a refusal leaves nothing of it behind.
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  const rtl::Variant dataAntes = Campo("DATA_LIBERACAO_FATURAMENTO")->Value();
  const rtl::Variant usuarioAntes = Campo("USUARIO_LIBERACAO_FATURAMENTO")->Value();
  const bool consistePeso = ParametroFaturamento(fat, "CONSISTE_EXPED_PESO_LIQUIDO") == "1";
  encerrando_ = true;
  if (propria) db.StartTransaction();
  try {
    data::TQuery& q = *Q_Item_Pedido;
    for (q.First(); !q.Eof(); q.Next()) {
      TItemFechamento item{TextoDe(q.FieldByName("NUMERO_PEDIDO")),
                           TextoDe(q.FieldByName("CODIGO_PRODUTO")),
                           TextoDe(q.FieldByName("DESCRICAO")),
                           Numero(q.FieldByName("QUANTIDADE_PESO")),
                           Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")),
                           Numero(q.FieldByName("PESO_LIQUIDO")),
                           static_cast<int>(Numero(q.FieldByName("CANCELADO")))};
      if (auto recusa = ConfereItemFechamento(item, consistePeso)) Para(*recusa);
      if (item.Cancelado == 1) {
        q.Edit();
        q.FieldByName("ROTULO")->SetAsString("CANCELADO");
        q.FieldByName("EXPEDIDO")->SetAsInteger(1);
        q.FieldByName("QUANTIDADE")->SetAsFloat(0);
        q.Post();
      }
    }
    EditaRomaneio();
    Campo("DATA_LIBERACAO_FATURAMENTO")->SetAsDateTime(DataServidor());
    Campo("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(UsuarioAtual());
    GravaRomaneioLinha();
    for (q.First(); !q.Eof(); q.Next())
      if (Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")) > 0 &&
          TextoDe(q.FieldByName("MODO_EMBARQUE")) == "B" &&
          Numero(q.FieldByName("CANCELADO")) == 0) {
        q.Edit();
        q.FieldByName("EXPEDIDO")->SetAsInteger(1);
        q.Post();
      }
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    encerrando_ = false;
    // The row as the clerk left it: no release for a later save to write.
    EditaRomaneio();
    Campo("DATA_LIBERACAO_FATURAMENTO")->SetValue(dataAntes);
    Campo("USUARIO_LIBERACAO_FATURAMENTO")->SetValue(usuarioAntes);
    if (Q_Item_Pedido->State() != data::dsBrowse) Q_Item_Pedido->Cancel();
    Q_Item_Pedido->CancelUpdates();
    ReabreItens();
    throw;
  }
  encerrando_ = false;
  Romaneio().CommitUpdates();
  EditaRomaneio();
  ReabreItens();
  AtualizaCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::Reabre() {
  if (!Confirma("Deseja reabrir o romaneio? ")) return;
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  // Under the load's lock, taken by the billing run too: a load another workstation is billing
  // is reopened only once that run has ended, and then found billed.
  auto faturado = [&] {
    data::TQuery trava(&db);
    trava.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
        " FOR UPDATE");
    trava.ParamByName("R")->SetAsInteger(Romaneio_());
    trava.Open();
    return !BuscaValor("ZELTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_ROMANEIO",
                       rtl::Variant(Romaneio_()), "DATA_FATURAMENTO IS NOT NULL")
                .IsNull();
  };
  if (propria) db.StartTransaction();
  try {
    if (faturado()) {
      if (propria) db.Rollback();
      Para({tmErro, "", "Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"});
    }
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  const rtl::Variant antes[] = {Campo("DATA_LIBERACAO_FATURAMENTO")->Value(),
                                Campo("USUARIO_LIBERACAO_FATURAMENTO")->Value(),
                                Campo("NUMERO_LACRE")->Value()};
  const char* campos[] = {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO",
                          "NUMERO_LACRE"};
  if (Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
  encerrando_ = true;
  try {
    EditaRomaneio();
    for (const char* c : campos) Campo(c)->Clear();
    data::TQuery& q = *Q_Item_Pedido;
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      if (Numero(q.FieldByName("CANCELADO")) == 1 &&
          TextoDe(q.FieldByName("MODO_EMBARQUE")) == "B") {
        q.FieldByName("ROTULO")->Clear();
        q.FieldByName("QUANTIDADE")->SetValue(q.FieldByName("QUANTIDADE_ORIGINAL")->Value());
      }
      q.FieldByName("EXPEDIDO")->SetAsInteger(0);
      q.Post();
    }
    GravaRomaneioLinha();
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    encerrando_ = false;
    EditaRomaneio();
    for (int i = 0; i < 3; ++i) Campo(campos[i])->SetValue(antes[i]);
    if (Q_Item_Pedido->State() != data::dsBrowse) Q_Item_Pedido->Cancel();
    Q_Item_Pedido->CancelUpdates();
    ReabreItens();
    throw;
  }
  encerrando_ = false;
  Romaneio().CommitUpdates();
  EditaRomaneio();
  ReabreItens();
  AtualizaCreditoCliente();
}
