// The load billing detail: the weighing-file import and the load weights.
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

// ------------------------------------------------------------------ weights

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*) {
  const bool importa = CheckBox1->Checked();
  b_ImportaPesos->SetEnabled(importa);
  grdFamiliaGrupoDBTableView1->Editing = !importa;
}

void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*) {
  auto situacao = [this](const std::string& s) {
    Label3->SetCaption(s);
    Application->ProcessMessages();
  };
  try {
    ImportaPesosRomaneio(Database1(), Romaneio_(), PastaArquivosPesagem(), situacao);
  } catch (const EArquivoPesagem& e) {
    Para({tmErro, "", e.what()});
  }
  ReabreItens();
  AtualizaCreditoCliente();
}

std::string TF_Faturamento_Detalhe_Romaneio::SqlPesagens() const {
  return "SELECT p.placa \"Placa\", p.uf_placa \"UF\", p.id_pesagem \"Pesagem\",\n"
         "       p.data_tara \"Data Pesagem Tara\", p.observacao \"Observação\"\n"
         "  FROM ZELTA_PEC.PESAGEM p\n"
         " WHERE p.codigo_empresa = :CODIGO_EMPRESA\n"
         "   AND p.id_categoria_pesagem IS NOT NULL AND NVL(p.tara, 0) > 0\n"
         "   AND NVL(p.cancelado, 0) = 0\n"
         "   AND p.data_criacao >= TRUNC(SYSDATE) - 7 AND p.data_criacao < TRUNC(SYSDATE) + 1\n"
         " ORDER BY p.id_pesagem DESC";
}

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject*) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  data::TParams params;
  params.CreateParam(data::ftFloat, "CODIGO_EMPRESA")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(SqlPesagens(), params, 3, 1, 3, pgWordSearch, "");
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("ID_PESAGEM")->SetValue(v);
  DBEdit13Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject*) {
  MostraPesagem(true);
}

void TF_Faturamento_Detalhe_Romaneio::MostraPesagem(bool paraSeRecusada) {
  data::TField* pesagem = Campo("ID_PESAGEM");
  if (pesagem->IsNull()) {
    DBEdit1->SetEnabled(true);
    cmbUF->SetEnabled(true);
    return;
  }
  std::string problemas =
      ValidaPesagemRomaneio(static_cast<std::int64_t>(pesagem->AsFloat()), Romaneio_());
  if (!problemas.empty()) {
    MostraMensagemEmDialogo({tmAviso, "", problemas});
    if (!paraSeRecusada) return;
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    rtl::Abort();
  }
  rtl::Variant placa = BuscaValor("ZELTA_PEC.PESAGEM", "PLACA", "ID_PESAGEM", pesagem->Value(),
                                  "NVL(CANCELADO, 0) = 0");
  EditaRomaneio();
  Campo("PLACA_VEICULO")->SetValue(placa);
  if (TextoDe(Campo("PLACA_VEICULO")).empty()) {
    MostraMensagemEmDialogo(
        {tmAviso, "",
         "Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"});
    if (paraSeRecusada) rtl::Abort();
  }
  Campo("UF_PLACA")
      ->SetValue(BuscaValor("ZELTA_PEC.PESAGEM", "UF_PLACA", "ID_PESAGEM", pesagem->Value()));
  DBEdit1->SetEnabled(false);
  cmbUF->SetEnabled(TextoDe(Campo("UF_PLACA")).empty());
}

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  auto foca = [this] {
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  };
  if (Campo("ID_PESAGEM")->IsNull()) {
    MostraMensagemEmDialogo({tmErro, "",
                             "Atenção: É necessário informar uma pesagem para poder obter o peso "
                             "correspondente. Por favor verifique!"});
    foca();
    return;
  }
  rtl::Variant peso =
      BuscaValor("ZELTA_PEC.PESAGEM", "PESO_LIQUIDO", "ID_PESAGEM", Campo("ID_PESAGEM")->Value());
  if (peso.IsNull()) {
    MostraMensagemEmDialogo(
        {tmErro, "", "Atenção: A Pesagem informada não foi localizada. Por favor verifique!"});
    foca();
    return;
  }
  if (!Q_Item_Pedido->Editing()) Q_Item_Pedido->Edit();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetValue(peso);
  PesoBrutoItemAtual();
}
