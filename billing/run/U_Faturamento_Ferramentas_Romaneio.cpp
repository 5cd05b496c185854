// The billing main window: the tools on the loads of the list.
#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/routines/Consulta.h"
#include "billing/run/AberturaMultiCTe.h"
#include "billing/run/BoletosRomaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/run/ExpedicaoPedido.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/GerenciadorEdocFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/reports/U_Preview.h"
#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/run/U_Faturamento_Componentes.h"

using namespace vcl;
using namespace montagem_faturamento;

void TF_Faturamento::b_AgruparClick() {
  if (QtdeRomaneiosSelecionados() == 0)
    Para({tmAviso, "", "Selecione um romaneio para continuar."});
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  ExecutaComando("DELETE FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14");
  const std::string deve = "Para continuar todos os romaneios selecionados devem ";
  struct Regra {
    const char* campo;
    std::string mensagem;
  };
  const Regra iguais[] = {
      {"DATA_ROMANEIO", deve + "ser da mesma \"Data\"."},
      {"DATA_FATURAMENTO", deve + "ser da mesma \"Data Faturamento\"."},
      {"PLACA_VEICULO", deve + "ter a mesma \"Placa\"."},
      {"CODIGO_VEICULO", deve + "ter o mesmo \"Veículo\"."},
      {"SEQUENCIAL_TRANSPORTADORA", deve + "ser a mesma \"Transportadora\"."},
      {"CODIGO_MOTORISTA", deve + "o mesmo \"Motorista\"."},
  };
  std::vector<rtl::Variant> referencia;
  double atual = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    auto campo = [this](const char* nome) { return Q_Romaneio->FieldByName(nome); };
    bool primeiro = referencia.empty();
    for (const Regra& regra : iguais) {
      if (primeiro) {
        referencia.push_back(campo(regra.campo)->Value());
      } else if (campo(regra.campo)->AsString() !=
                 referencia[static_cast<size_t>(&regra - iguais)].AsString()) {
        Para({tmAviso, "", regra.mensagem});
      }
    }
    if (campo("TIPO_ROMANEIO")->AsString() != kRomaneioAutorizado)
      Para({tmAviso, "", deve + "estar \"Faturados\" e \"Autorizados\"."});
    if (!campo("ID_MDFE")->IsNull())
      Para({tmAviso, "", "Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."});
    if (!campo("SEQUENCIAL_ROMANEIO_MESTRE")->IsNull())
      Para({tmAviso, "",
            "Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."});
    if (campo("RM")->AsInteger() == 1)
      Para({tmAviso, "",
            "Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."});
    ExecutaComando("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, :NUMERO)",
                   {{"NUMERO", campo("SEQUENCIAL_ROMANEIO")->Value()}});
  }
  auto* agrupar = Create<TF_Faturamento_Agrupar_Romaneios>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{agrupar};
  agrupar->Q_AgruparRomaneios->Open();
  agrupar->ShowModal();
  AtualizaListaRomaneios(atual);
}

void TF_Faturamento::b_distribuirClick() {
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  std::int64_t romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  if (Parametro("DISTRIBUICAO_ZAVARUDI") == "A") {
    F_DistribuicaoZavarudi = Create<TF_DistribuicaoZavarudi>(Application);
    struct Libera {
      ~Libera() {
        F_DistribuicaoZavarudi->Free();
        F_DistribuicaoZavarudi = nullptr;
      }
    } libera;
    F_DistribuicaoZavarudi->Romaneio = romaneio;
    F_DistribuicaoZavarudi->ShowModal();
    return;
  }
  if (Parametro("DISTRIBUICAO_ZAVARUDI") == "M") {
    F_DistribuicaoZavarudiPeso = Create<TF_DistribuicaoZavarudiPeso>(Application);
    struct Libera {
      ~Libera() {
        F_DistribuicaoZavarudiPeso->Free();
        F_DistribuicaoZavarudiPeso = nullptr;
      }
    } libera;
    F_DistribuicaoZavarudiPeso->Romaneio = romaneio;
    F_DistribuicaoZavarudiPeso->ShowModal();
    return;
  }
  Timer1->SetEnabled(false);
  F_Gera_Nota_Saida = Create<TF_Gera_Nota_Saida>(this);
  {
    struct Libera {
      ~Libera() {
        F_Gera_Nota_Saida->Free();
        F_Gera_Nota_Saida = nullptr;
      }
    } libera;
    F_Gera_Nota_Saida->Carga = CargaNota();
    F_Gera_Nota_Saida->ShowModal();
  }
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}

TCargaNota TF_Faturamento::CargaNota() {
  TCargaNota c;
  c.Romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  c.Empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsInteger();
  data::TField* t = Q_Romaneio->FindField("SEQUENCIAL_TRANSPORTADORA");
  c.Transportadora = t && !t->IsNull() ? t->AsInteger() : 0;
  c.Distribuir = Q_Romaneio->FieldByName("DISTRIBUIR")->AsString();
  c.DataFaturamento = DataFaturamento();
  return c;
}

std::vector<std::pair<std::int64_t, std::string>> TF_Faturamento::RomaneiosMarcados() {
  std::vector<std::pair<std::int64_t, std::string>> marcados;
  if (!Q_Romaneio->Active()) return marcados;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    marcados.emplace_back(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(),
                          Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString());
  }
  return marcados;
}

namespace {
constexpr const char* kSoAutorizados =
    "Para continuar todas as NFes devem estar na situação \"Autorizado\".";
}  // namespace

std::int64_t TF_Faturamento::b_MultiCTeClick() {
  auto marcados = RomaneiosMarcados();
  if (marcados.empty())
    Para({tmAviso, "", "Não foi selecionado um romaneio para realizar a integração Multi CTe."});
  if (marcados.size() > 1)
    Para({tmAviso, "",
          "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."});
  if (marcados.front().second != kRomaneioAutorizado) Para({tmAviso, "", kSoAutorizados});
  const std::int64_t romaneio = marcados.front().first;
  if (b_MultiCTe->Enabled()) AbreMultiCTeFaturamento(this, romaneio);
  return romaneio;
}

std::int64_t TF_Faturamento::b_MonitoramentoClick() {
  auto marcados = RomaneiosMarcados();
  if (marcados.empty())
    Para({tmAviso, "", "Não foi selecionado um romaneio para realizar o monitoramento."});
  for (auto& [romaneio, situacao] : marcados)
    if (situacao != kRomaneioAutorizado) Para({tmAviso, "", kSoAutorizados});
  const std::int64_t romaneio = marcados.back().first;
  if (!b_Monitoramento->Enabled()) return romaneio;
  const double atual =
      Q_Romaneio->IsEmpty() ? 0 : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  F_IntegracaoMonitoramentoViagens = Create<TF_IntegracaoMonitoramentoViagens>(Application);
  {
    struct Libera {
      ~Libera() {
        F_IntegracaoMonitoramentoViagens->Free();
        F_IntegracaoMonitoramentoViagens = nullptr;
      }
    } libera;
    TF_IntegracaoMonitoramentoViagens* m = F_IntegracaoMonitoramentoViagens;
    m->vCodigoEmpresa = static_cast<int>(EmpresaEscolhida());
    m->vSequencialRomaneio = static_cast<double>(romaneio);
    const std::string layout = Parametro("LAYOUT_INTEGRACAO");
    if (layout == "T")
      ExecutaComando(
          "update ZELTA_ven.romaneio set status_monitoramento = 0 where status_monitoramento ="
          " 'P' and sequencial_romaneio = :sequencial_romaneio",
          {{"sequencial_romaneio", romaneio}});
    if (layout == "X") {
      m->vForm = "Faturamento";
      m->btnCorrige->SetVisible(false);
      m->btnCancela->SetLeft(81);
    }
    m->ShowModal();
  }
  AtualizaListaRomaneios(atual);
  return romaneio;
}

void TF_Faturamento::b_ordem_entregaClick() {
  Timer1->SetEnabled(false);
  auto* parametros = Create<TF_Faturamento_Impressao_Parametros>(this);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{parametros};
  for (TControl* c : std::initializer_list<TControl*>{
           parametros->Label3, parametros->Label4, parametros->Label5, parametros->Label6,
           parametros->boleto_1, parametros->boleto_2, parametros->b_banco,
           parametros->CurrencyEdit1, parametros->rgTipoImpressao})
    c->SetVisible(false);
  if (parametros->ShowModal() != mrOk) {
    if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
    return;
  }
  data::TDatabase& db = Database1();
  if (MarcaNotasOrdemEntrega(db, static_cast<std::int64_t>(parametros->Romaneio_Inicial->Value()),
                             static_cast<std::int64_t>(parametros->Romaneio_Final->Value())) == 0) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    return;
  }
  print::TMemoryPipeline linhas = LinhasOrdemEntrega(db);
  print::TReport relatorio = RelatorioOrdemEntrega(linhas);
  VisualizaRelatorio(relatorio);
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}

void TF_Faturamento::b_PedidosClick() {
  int marcados = QtdeRomaneiosSelecionados();
  if (marcados == 0) Para({tmAviso, "", "Não foi selecionado um romaneio para exibir os pedidos."});
  if (marcados > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para exibir os pedidos ."});
  std::int64_t romaneio = 0;
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    break;
  }
  Timer1->SetEnabled(false);
  MostraDetalheRomaneio(this, romaneio);
  if (Parametro("PESQUISA_AUTOMATICA_ROMANEIO") == "1") Timer1->SetEnabled(true);
}
