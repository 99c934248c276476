#pragma once

#include <QObject>
#include <QPointer>

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform::events {

class Event;

// A callable that remembers how many parameters it declares, so that a caller
// can choose what to pass: nothing, the event, or extra arguments.
//
// Arguments travel as std::any. An event or any QObject travels as a base
// pointer (Event*, QObject*) and is cast to the declared parameter type when
// the callable runs; other values must hold the declared type or, for
// numbers, any arithmetic type. Missing trailing arguments are value-initialised
// (a pointer is null); a missing reference parameter, or an argument of the
// wrong type, throws CallbackArgumentError. Extra arguments are ignored.
//
// Copies share their identity: removing a listener needs the same Callback (or a
// copy of it), a Callback made from the same plain function, or one bound to
// the same object and member function. Lambdas are always distinct listeners.
class CallbackArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace detail {

template <class T>
struct FunctionTraits : FunctionTraits<decltype(&std::remove_cvref_t<T>::operator())> {};

template <class R, class... A>
struct FunctionTraits<R(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
    static constexpr int arity = sizeof...(A);
};
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> : FunctionTraits<R(A...)> {};
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R(A...)> {};
template <class R, class... A>
struct FunctionTraits<std::function<R(A...)>> : FunctionTraits<R(A...)> {};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...)> : FunctionTraits<R(A...)> {};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...) const> : FunctionTraits<R(A...)> {};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...) noexcept> : FunctionTraits<R(A...)> {};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...) const noexcept> : FunctionTraits<R(A...)> {};

template <class T>
constexpr bool isEventPointer = std::is_pointer_v<T> &&
    std::is_base_of_v<Event, std::remove_cv_t<std::remove_pointer_t<T>>>;
template <class T>
constexpr bool isObjectPointer = std::is_pointer_v<T> &&
    std::is_base_of_v<QObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

// Puts one argument into an any: events and QObjects as base pointers.
template <class T>
std::any pack(T&& value)
{
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_base_of_v<Event, D>)
        return std::any(static_cast<Event*>(const_cast<D*>(&value)));
    else if constexpr (isEventPointer<D>)
        return std::any(static_cast<Event*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value)));
    else if constexpr (std::is_base_of_v<QObject, D>)
        return std::any(static_cast<QObject*>(const_cast<D*>(&value)));
    else if constexpr (isObjectPointer<D>)
        return std::any(static_cast<QObject*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value)));
    else if constexpr (std::is_same_v<D, const char*> || std::is_array_v<std::remove_reference_t<T>>)
        return std::any(std::string(value));
    else
        return std::any(D(std::forward<T>(value)));
}

template <class Target>
Target* castPointer(const std::any& a)
{
    using Base = std::conditional_t<std::is_base_of_v<Event, Target>, Event, QObject>;
    if (!a.has_value())
        return nullptr;
    if (const auto* p = std::any_cast<Base*>(&a)) {
        if (*p == nullptr)
            return nullptr;
        if (auto* t = dynamic_cast<Target*>(*p))
            return t;
    } else if (const auto* n = std::any_cast<std::nullptr_t>(&a)) {
        return nullptr;
    }
    throw CallbackArgumentError("callback argument is not of the declared class");
}

template <class D>
D castNumber(const std::any& a)
{
    if (const auto* v = std::any_cast<D>(&a)) return *v;
    if (const auto* v = std::any_cast<int>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<unsigned>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<long>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<long long>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<unsigned long>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<double>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<float>(&a)) return static_cast<D>(*v);
    if (const auto* v = std::any_cast<bool>(&a)) return static_cast<D>(*v);
    throw CallbackArgumentError("callback argument is not a number");
}

// Holds one converted argument for the duration of a call.
template <class P>
struct Argument {
    using D = std::remove_cvref_t<P>;
    static constexpr bool byReference = std::is_reference_v<P>;
    static constexpr bool classReference = byReference &&
        (std::is_base_of_v<Event, D> || std::is_base_of_v<QObject, D>);

    std::conditional_t<classReference, D*, std::conditional_t<std::is_same_v<D, std::any>, const std::any*, D>> value{};

    Argument(std::span<const std::any> args, std::size_t index)
    {
        const bool present = index < args.size();
        if constexpr (classReference) {
            value = present ? castPointer<D>(args[index]) : nullptr;
            if (value == nullptr)
                throw CallbackArgumentError("callback called without an argument it needs");
        } else if constexpr (std::is_same_v<D, std::any>) {
            static const std::any empty;
            value = present ? &args[index] : &empty;
        } else if constexpr (isEventPointer<D> || isObjectPointer<D>) {
            value = present ? castPointer<std::remove_cv_t<std::remove_pointer_t<D>>>(args[index]) : nullptr;
        } else if constexpr (byReference && !std::is_const_v<std::remove_reference_t<P>>) {
            static_assert(!sizeof(P), "a callback takes values or const references, not mutable references");
        } else if (present) {
            if constexpr (std::is_arithmetic_v<D>) {
                value = castNumber<D>(args[index]);
            } else {
                const auto* v = std::any_cast<D>(&args[index]);
                if (v == nullptr) {
                    if constexpr (std::is_constructible_v<D, std::string>) {
                        if (const auto* s = std::any_cast<std::string>(&args[index])) {
                            value = D(*s);
                            return;
                        }
                    }
                    if constexpr (std::is_same_v<D, std::string> || std::is_constructible_v<D, const char*>) {
                        if (const auto* s = std::any_cast<const char*>(&args[index])) {
                            value = D(*s);
                            return;
                        }
                    }
                    throw CallbackArgumentError("callback argument is not of the declared type");
                }
                value = *v;
            }
        }
    }

    decltype(auto) get()
    {
        if constexpr (classReference)
            return static_cast<P>(*value);
        else if constexpr (std::is_same_v<D, std::any>)
            return static_cast<const std::any&>(*value);
        else
            return static_cast<P>(value);
    }
};

template <class F, class Params, std::size_t... I>
std::any callWith(F& f, [[maybe_unused]] std::span<const std::any> args, std::index_sequence<I...>)
{
    std::tuple<Argument<std::tuple_element_t<I, Params>>...> converted{
        Argument<std::tuple_element_t<I, Params>>(args, I)...};
    using R = decltype(f(std::get<I>(converted).get()...));
    if constexpr (std::is_void_v<R>) {
        f(std::get<I>(converted).get()...);
        return {};
    } else {
        return std::any(f(std::get<I>(converted).get()...));
    }
}

}  // namespace detail

class Callback {
public:
    using Args = std::span<const std::any>;
    using Invoker = std::function<std::any(Args)>;

    Callback() = default;

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t>)
    Callback(F&& f)  // NOLINT: implicit on purpose, a lambda is a callback
    {
        using Traits = detail::FunctionTraits<std::remove_cvref_t<F>>;
        using Params = typename Traits::Params;
        impl_ = std::make_shared<Impl>(
            Traits::arity,
            [fn = std::decay_t<F>(std::forward<F>(f))](Args args) mutable -> std::any {
                return detail::callWith<decltype(fn), Params>(
                    fn, args, std::make_index_sequence<std::tuple_size_v<Params>>{});
            });
        if constexpr (std::is_pointer_v<std::decay_t<F>> &&
                      std::is_function_v<std::remove_pointer_t<std::decay_t<F>>>) {
            const std::decay_t<F> function = f;
            impl_->identity.assign(reinterpret_cast<const char*>(&function), sizeof(function));
        }
    }

    Callback(std::nullptr_t) {}  // NOLINT: a null callback, as "none"

    // A member function of an object. Two callbacks bound to the same object
    // and member are the same listener. A QObject receiver that has been
    // destroyed is not called.
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    static Callback bind(C* object, M method)
    {
        using Traits = detail::FunctionTraits<M>;
        using Params = typename Traits::Params;
        Callback cb;
        auto guard = guardFor(object);
        cb.impl_ = std::make_shared<Impl>(
            Traits::arity, [object, method, guard](Args args) -> std::any {
                if (guard && !*guard)
                    return {};
                auto call = [object, method](auto&&... a) { return (object->*method)(std::forward<decltype(a)>(a)...); };
                return detail::callWith<decltype(call), Params>(
                    call, args, std::make_index_sequence<std::tuple_size_v<Params>>{});
            });
        cb.impl_->object = object;
        cb.impl_->identity.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        return cb;
    }

    // A callable that declares `arity` parameters and reads its arguments itself.
    static Callback withArity(int arity, Invoker invoker)
    {
        Callback cb;
        cb.impl_ = std::make_shared<Impl>(arity, std::move(invoker));
        return cb;
    }

    int arity() const { return impl_ ? impl_->arity : 0; }
    explicit operator bool() const { return impl_ != nullptr; }

    std::any invoke(Args args) const
    {
        if (!impl_)
            return {};
        return impl_->invoker(args);
    }

    template <class... A>
    std::any operator()(A&&... a) const
    {
        std::array<std::any, sizeof...(A)> packed{detail::pack(std::forward<A>(a))...};
        return invoke(Args(packed.data(), packed.size()));
    }

    bool sameAs(const Callback& other) const
    {
        if (impl_ == other.impl_)
            return true;
        if (!impl_ || !other.impl_ || impl_->identity.empty())
            return false;
        return impl_->object == other.impl_->object && impl_->identity == other.impl_->identity;
    }

private:
    struct Impl {
        Impl(int a, Invoker i) : arity(a), invoker(std::move(i)) {}
        int arity;
        Invoker invoker;
        // What makes two separately made callbacks one listener: the bytes of
        // the plain function or member function pointer, with the bound
        // object. Empty for lambdas, which only match their own copies.
        const void* object = nullptr;
        std::string identity;
    };

    template <class C>
    static std::shared_ptr<QPointer<QObject>> guardFor(C* object)
    {
        if constexpr (std::is_base_of_v<QObject, C>)
            return std::make_shared<QPointer<QObject>>(const_cast<std::remove_cv_t<C>*>(object));
        else
            return nullptr;
    }

    std::shared_ptr<Impl> impl_;
};

}  // namespace platform::events
