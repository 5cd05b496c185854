#include "manifests/assembly/ListasMontagem.h"

#include <utility>
#include <vector>

#include "frame/routines/U_ZELTA.h"
#include "frame/forms/ControlesJanela.h"
#include "manifests/assembly/MontagemCarga.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Itens_Pedido.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Ordem_Carregamento.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TcxGrid* GradeLista(TForm* dono, TWinControl* pai, const std::string& nome, TcxGridDBTableView*& v,
                    data::TDataSource* ds, bool multi, int x, int y, int w, int h) {
  v = new TcxGridDBTableView(dono);
  v->SetName("tv" + nome);
  v->SetDataSource(ds);
  v->Editing = false;
  v->MultiSelect = multi;
  auto* g = new TcxGrid(dono);
  g->SetName("grd" + nome);
  g->SetParent(pai);
  g->SetBounds(x, y, w, h);
  g->SetActiveView(v);
  return g;
}

void CoresListaMontagem(TcxGridDBTableView* v, bool antecipado) {
  v->OnCustomDrawCell = [v, antecipado](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                                        TCellStyle& st) {
    if (selecionada) {
      st.FontColor = clWhite;
      st.Color = RGB(10, 36, 106);
      return;
    }
    data::TDataSet* ds = v->DataSet();
    data::TField* feriado = ds->FindField("FERIADO_CIDADE");
    data::TField* pref = ds->FindField("PREFERENCIA_FATURAMENTO");
    data::TField* ant = ds->FindField("FATURAMENTO_ANTECIPADO");
    if (feriado && !feriado->IsNull() && feriado->AsInteger() > 0)
      st.FontColor = clRed;
    else if (pref && !pref->IsNull() && pref->AsDateTime() > DataServidor())
      st.FontColor = clGreen;
    else if (antecipado && ant && !ant->IsNull() && ant->AsInteger() == 1)
      st.FontColor = clBlue;
    else
      st.FontColor = clBlack;
  };
}

void FormatosListaMontagem(data::TDataSet& ds) {
  for (const char* campo : {"PESO_BRUTO", "VALOR_TOTAL", "PESO", "VALOR_TOTAL_FATURAR"})
    if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat(",0.00");
  if (data::TField* f = ds.FindField("TOTAL_VOLUME")) f->SetDisplayFormat(",0.000");
  for (const char* campo : {"TOTAL_ENTREGAS", "QUANTIDADE"})
    if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat("###,###,###");
  // A computed date may come back as a day number: shown as a date all the same.
  if (data::TField* f = ds.FindField("PREFERENCIA_FATURAMENTO"))
    f->OnGetText = [](data::TField& campo, std::string& texto, bool) {
      texto = campo.IsNull() ? std::string() : rtl::DateToStr(campo.AsDateTime());
    };
}

void AbreFeriadosLista(data::TQuery& feriados, data::TQuery& lista, rtl::TDateTime dataSaida,
                       const rtl::Variant& empresa) {
  feriados.Close();
  if (!lista.Active()) return;
  feriados.SetSQLText(SqlFeriados(lista.SQL().Text()));
  for (int i = 0; i < lista.Params().Count(); ++i) {
    data::TParam* p = lista.Params().Items(i);
    if (data::TParam* d = feriados.Params().FindParam(p->Name())) {
      d->SetDataType(p->DataType());
      d->SetValue(p->Value());
    }
  }
  if (data::TParam* p = feriados.Params().FindParam("DATA_SAIDA"))
    p->SetValue(rtl::Variant(dataSaida));
  if (data::TParam* p = feriados.Params().FindParam("CODIGO_EMPRESA")) p->SetValue(empresa);
  feriados.Open();
}

vcl::TButton* MontaLegenda(TForm* dono, TWinControl* pai, int y) {
  auto rotulo = [&](const std::string& texto, int x, int w, TColor cor) {
    TLabel* l = controles::Rotulo(dono, pai, texto, x, y + 5, w);
    TFont f = l->Font();
    f.Color = cor;
    l->SetFont(f);
  };
  rotulo("Legenda:", 252, 60, clWindowText);
  rotulo("■ Feriado no local de entrega", 312, 190, clRed);
  TButton* b = controles::Botao(dono, pai, "b_Feriados", "Feriados", 504, y, 70);
  b->SetHint("Exibir Feriados");
  b->SetShowHint(true);
  rotulo("■ Pref. Fat. maior que data atual", 590, 210, clGreen);
  rotulo("■ Faturamento Antecipado", 806, 180, clBlue);
  return b;
}

void MostraOrdemCarregamento(vcl::TComponent* dono, std::int64_t romaneio, double ordemCarregamento,
                             double obrigaHorarioRecebimento, const rtl::Variant& empresa) {
  auto* ordem = vcl::Create<TF_Romaneio_Detalhe_Ordem_Carregamento>(dono);
  ordem->numero_romaneio = romaneio;
  ordem->v_ordem_carregamento_romaneio = ordemCarregamento;
  ordem->v_obriga_inf_horario_recebimento = static_cast<int>(obrigaHorarioRecebimento);
  ordem->CodigoEmpresa = empresa;
  try {
    ordem->ShowModal();
  } catch (...) {
    ordem->Free();
    throw;
  }
  ordem->Free();
}

void MostraItensPedido(vcl::TComponent* dono, data::TDataSet& lista) {
  if (!lista.Active() || lista.IsEmpty()) return;
  auto* itens = vcl::Create<TF_Romaneio_Detalhe_Itens_Pedido>(dono);
  try {
    itens->Q_Itens_Pedido->Close();
    itens->Q_Itens_Pedido->ParamByName("SEQUENCIAL_PEDIDO")
        ->SetValue(lista.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    itens->Q_Itens_Pedido->Open();
    itens->ShowModal();
  } catch (...) {
    itens->Free();
    throw;
  }
  itens->Free();
}

void MostraTotaisCarga(TLabel* totais, TLabel* totaisM3, const TResumoPeso& r) {
  auto n = [](double v) { return rtl::FormatFloat(",0.00", v); };
  totais->SetCaption("Bruto: " + n(r.PesoBruto) + " kg    Capacidade: " + n(r.Capacidade) +
                     " kg    Disponível: " + n(r.CapacidadeDisponivel) + " kg    Valor Total: " +
                     n(r.ValorTotal) + "    Entregas: " + std::to_string(r.QuantidadeTotal));
  totaisM3->SetCaption("Volume: " + n(r.Volume) + " m³    Capacidade: " + n(r.CapacidadeM3) +
                       " m³    Disponível: " + n(r.CapacidadeDisponivelM3) + " m³");
}

void AtribuiSetoresSelecionados(TcxGridDBTableView* tv, data::TDataSet& setores,
                                const rtl::Variant& empresa, std::int64_t romaneio) {
  // Read first: attaching moves the list.
  std::vector<std::pair<rtl::Variant, rtl::Variant>> linhas;
  for (int i = 0; i < tv->SelectedRecordCount(); ++i) {
    setores.GotoBookmark(tv->SelectedRecord(i));
    linhas.emplace_back(setores.FieldByName("ID_SETOR_ENTREGA")->Value(),
                        setores.FieldByName("ID_CIDADE")->Value());
  }
  for (const auto& [setor, cidade] : linhas) {
    std::string usuario;
    rtl::TDateTime data;
    if (ValidaClientesSetor(empresa, setor, cidade, usuario, data))
      AtribuiSetorRomaneio(empresa, setor, cidade, romaneio, usuario, data);
  }
}
